// The error box on Win32: Windows' message box, a dialog frame with a close button only, with the
// error icon, owned by its form and placed over the middle of it.
#include "Win32Handle.h"
#include "WindowText.h"
#include "runtime/win32/WideText.h"

#include "framework/Platform.h"

#include <algorithm>

namespace {

// The form whose box is being opened; a hook procedure has no parameter of its own.
HWND CentredOn = nullptr;

// Windows puts a message box in the middle of the monitor. Once the box has laid itself out, and
// before it shows, this moves it over the middle of its form, within the monitor's work area.
LRESULT CALLBACK CentreOnOwner(int Code, WPARAM WParam, LPARAM LParam)
{
    const auto *Sent = reinterpret_cast<const CWPRETSTRUCT *>(LParam);
    if (Code == HC_ACTION && Sent->message == WM_INITDIALOG && CentredOn &&
        GetWindow(Sent->hwnd, GW_OWNER) == CentredOn && ClassNameOf(Sent->hwnd) == L"#32770") {
        RECT Owner{}, Box{};
        GetWindowRect(CentredOn, &Owner);
        GetWindowRect(Sent->hwnd, &Box);
        MONITORINFO Monitor{};
        Monitor.cbSize = sizeof Monitor;
        GetMonitorInfoW(MonitorFromWindow(CentredOn, MONITOR_DEFAULTTONEAREST), &Monitor);
        const RECT &Work = Monitor.rcWork;
        const int Width = Box.right - Box.left, Height = Box.bottom - Box.top;
        const int Left = std::max(Work.left, std::min((Owner.left + Owner.right - Width) / 2, Work.right - Width));
        const int Top = std::max(Work.top, std::min((Owner.top + Owner.bottom - Height) / 2, Work.bottom - Height));
        SetWindowPos(Sent->hwnd, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        CentredOn = nullptr; // once: a box of its own that it opens stays where Windows puts it
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

} // namespace

namespace Platform {

void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner)
{
    // Owned by the form, the box disables it until the user closes the box. Without
    // MB_RTLREADING, Windows and Wine lay the message out left to right.
    HWND OwnerWindow = Owner ? Owner->Window : nullptr;
    const TOwnedHook Hook(
        OwnerWindow ? SetWindowsHookExW(WH_CALLWNDPROCRET, CentreOnOwner, nullptr, GetCurrentThreadId()) : nullptr);
    CentredOn = OwnerWindow;
    MessageBoxW(OwnerWindow, ToWide(Message).c_str(), ToWide(Title).c_str(),
                MB_ICONERROR | MB_OK | (OwnerWindow ? 0 : MB_TASKMODAL));
    CentredOn = nullptr;
}

} // namespace Platform
