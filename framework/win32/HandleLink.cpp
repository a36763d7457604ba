// The link from a window to its handle. A form's window keeps it in the extra bytes of the form
// class; a control's, of a standard class, in its user data, which the standard controls leave to
// the program. Under Wine both are read without a request to the wineserver, where a window
// property costs one at every read.
#include "ControlProcedure.h"
#include "FormClass.h"
#include "Win32Handle.h"

namespace {

int SlotOf(HWND Window) { return IsFormWindow(Window) ? FormHandleSlot : GWLP_USERDATA; }

// False when Windows refuses; a slot's previous value of 0 is no failure.
bool SetSlot(HWND Window, LONG_PTR Value)
{
    SetLastError(0);
    return SetWindowLongPtrW(Window, SlotOf(Window), Value) != 0 || GetLastError() == 0;
}

} // namespace

bool AttachHandle(HWND Window, TWidgetHandle &Handle)
{
    if (!SetSlot(Window, reinterpret_cast<LONG_PTR>(&Handle)))
        return false;
    Handle.Window = Window;
    return true;
}

void DetachHandle(TWidgetHandle &Handle)
{
    if (Handle.Window)
        SetSlot(Handle.Window, 0);
    Handle.Window = nullptr;
}

TWidgetHandle *HandleOf(HWND Window)
{
    if (!Window)
        return nullptr;
    if (IsFormWindow(Window))
        return FormHandleOf(Window);
    // Only a window that the backend hears is a control's: another window's user data is not ours.
    return IsHeardControl(Window) ? &HeardControlHandle(Window) : nullptr;
}

TWidgetHandle &HeardControlHandle(HWND Control)
{
    return *reinterpret_cast<TWidgetHandle *>(GetWindowLongPtrW(Control, GWLP_USERDATA));
}

TControl *ControlOf(HWND Window)
{
    const TWidgetHandle *Handle = HandleOf(Window);
    return Handle ? &Handle->Control() : nullptr;
}

TWidgetHandle *ParentOf(const TWidgetHandle &Handle)
{
    return Handle.Window ? HandleOf(GetParent(Handle.Window)) : Handle.WaitingParent;
}
