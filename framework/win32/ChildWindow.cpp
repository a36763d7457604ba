#include "ChildWindow.h"

#include "Appearance.h"
#include "ControlProcedure.h"
#include "Dpi.h"
#include "WaitingWindow.h"
#include "Win32Error.h"

#include "framework/StdCtrls.h"

namespace {

UINT NextControlId = 100; // above IDOK and IDCANCEL, which the dialog keys send

} // namespace

HWND CreateChildWindow(TWidgetHandle &Handle, const TWidgetHandle *Parent)
{
    const DWORD Style = WS_CHILD | Handle.Style | (Parent ? WS_VISIBLE : 0);
    HWND Owner = Parent ? Parent->Window : WaitingWindow();
    // Made at its designed place for its parent's density, with its font and a label's size fitted
    // to its caption, it need not be moved or measured again.
    const int Dpi = DpiOf(Owner);
    HFONT Font = FontFor(Handle, Dpi);
    const TControl &Control = Handle.Control();
    SIZE Size{FromDesign(Control.Width(), Dpi), FromDesign(Control.Height(), Dpi)};
    if (Handle.Is<TLabel>())
        Size = CaptionFit(Handle, Font, Handle.Text, Size.cx, Size.cy);
    SetLastError(0); // a window that a hook vetoes leaves no code: then the message says 0, not an older one
    HWND Window = CreateWindowExW(Handle.ExStyle, Handle.ClassName, Handle.Text.c_str(), Style,
                                  FromDesign(Control.Left(), Dpi), FromDesign(Control.Top(), Dpi), Size.cx, Size.cy,
                                  Owner, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(NextControlId++)),
                                  GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        RaiseLastError("Windows hat das Steuerelement nicht angelegt");
    // A window that the backend would not hear is no control: it goes, and the handle waits as before.
    if (!AttachHandle(Window, Handle) || !HearControl(Window, Handle)) {
        const DWORD Code = GetLastError();
        DetachHandle(Handle);
        DestroyWindow(Window);
        throw EWin32Error("Windows hat das Steuerelement nicht angebunden", Code);
    }
    Handle.ClassName = nullptr;
    Handle.Text.clear(); // the window holds it now
    GiveFont(Handle, Font);
    return Window;
}
