#include "ChildWindow.h"

#include "ControlProcedure.h"
#include "WaitingWindow.h"

#include <commctrl.h>

namespace {

UINT NextControlId = 100; // above IDOK and IDCANCEL, which the dialog keys send

} // namespace

HWND CreateChildWindow(TWidgetHandle &Handle, HWND Parent)
{
    const DWORD Style = WS_CHILD | Handle.Style | (Parent ? WS_VISIBLE : 0);
    HWND Window = CreateWindowExW(
        Handle.ExStyle, Handle.ClassName, L"", Style, 0, 0, 0, 0, Parent ? Parent : WaitingWindow(),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(NextControlId++)), GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        return nullptr;
    Handle.ClassName = nullptr;
    AttachHandle(Window, Handle);
    SetWindowSubclass(Window, ControlProcedure, 0, reinterpret_cast<DWORD_PTR>(&Handle));
    return Window;
}
