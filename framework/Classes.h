#pragma once

#include "runtime/AnsiString.h"

#include <functional>
#include <vector>

// Root of the framework's classes.
class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// An event that only says who sent it.
using TNotifyEvent = std::function<void(TObject *Sender)>;

// A named object in an ownership tree: an owner frees the components it owns, last first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;

    const AnsiString &Name() const { return FName; }
    void SetName(const AnsiString &Value) { FName = Value; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent *Components(int Index) const { return FComponents.at(static_cast<std::size_t>(Index)); }
    TComponent *FindComponent(const AnsiString &AName) const;

protected:
    // Frees every owned component now; a derived class calls it before it tears down what the
    // owned components still rely on.
    void DestroyComponents();
    // Called on the owner while an owned component is being freed.
    virtual void ComponentRemoved(TComponent *) {}

private:
    TComponent *FOwner;
    AnsiString FName;
    std::vector<TComponent *> FComponents;
};
