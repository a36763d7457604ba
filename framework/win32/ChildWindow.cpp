#include "ChildWindow.h"

#include "ControlProcedure.h"
#include "Dpi.h"
#include "WaitingWindow.h"

#include <commctrl.h>

namespace {

UINT NextControlId = 100; // above IDOK and IDCANCEL, which the dialog keys send

} // namespace

HWND CreateChildWindow(TWidgetHandle &Handle, HWND Parent)
{
    const DWORD Style = WS_CHILD | Handle.Style | (Parent ? WS_VISIBLE : 0);
    HWND Owner = Parent ? Parent : WaitingWindow();
    // Made at its designed place for its parent's density, it need not be moved there.
    const int Dpi = DpiOf(Owner);
    HWND Window = CreateWindowExW(
        Handle.ExStyle, Handle.ClassName, L"", Style, FromDesign(Handle.Left, Dpi), FromDesign(Handle.Top, Dpi),
        FromDesign(Handle.Width, Dpi), FromDesign(Handle.Height, Dpi), Owner,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(NextControlId++)), GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        return nullptr;
    Handle.ClassName = nullptr;
    Handle.LayoutPending = false;
    AttachHandle(Window, Handle);
    SetWindowSubclass(Window, ControlProcedure, 0, reinterpret_cast<DWORD_PTR>(&Handle));
    return Window;
}
