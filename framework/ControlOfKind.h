#pragma once

// What each backend's handle records of its control: the control itself, as the kind of control
// it was made for. The Create function records it once; the backend asks Is<T>() or takes As<T>()
// instead of finding the kind out again.
#include "Forms.h"
#include "StdCtrls.h"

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
    TControl &Control() const
    {
        return *std::visit([](auto *Made) -> TControl * { return Made; }, FControl);
    }

private:
    std::variant<TForm *, TEdit *, TButton *, TLabel *> FControl;
};
