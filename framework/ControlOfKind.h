#pragma once

// What each backend's handle records of its control: the control itself, as the kind of control
// it was made for. The Create function records it once; the backend asks Is<T>() or takes As<T>()
// instead of finding the kind out again.
#include "Forms.h"
#include "StdCtrls.h"
#include "runtime/Exception.h"

#include <variant>

class TControlOfKind {
public:
    template <typename T>
    explicit TControlOfKind(T &Made) : FControl(&Made)
    {}

    template <typename T>
    bool Is() const
    {
        return std::holds_alternative<T *>(FControl);
    }
    template <typename T>
    T &As() const
    {
        return *std::get<T *>(FControl);
    }
    // For a Platform function that only a T has, on every backend: raises Exception for a control
    // of any other kind, before anything changes.
    template <typename T>
    void RequireKind() const
    {
        if (!Is<T>())
            RaiseNoSuchProperty();
    }
    [[noreturn]] void RaiseNoSuchProperty() const
    {
        throw Exception("Diese Eigenschaft gibt es für „" + Control().Name() + "“ nicht.");
    }
    TControl &Control() const
    {
        return *std::visit([](auto *Made) -> TControl * { return Made; }, FControl);
    }

private:
    std::variant<TForm *, TEdit *, TButton *, TLabel *> FControl;
};
