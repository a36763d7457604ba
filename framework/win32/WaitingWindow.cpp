#include "WaitingWindow.h"

#include "FormClass.h"
#include "Win32Error.h"

namespace {

// Destroyed at shut-down, never by a static destructor: when an error ends the program early,
// the windows are left to Windows.
TOwnedWindow &Waiting()
{
    static auto *const Window = new TOwnedWindow;
    return *Window;
}

} // namespace

HWND WaitingWindow()
{
    // Made when a control first needs it: controls that get their parent right away, as the
    // form reader's do, never wait on it, and the program starts without making it.
    if (!Waiting() && IsFormClassRegistered()) {
        Waiting().reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr));
        if (!Waiting())
            RaiseLastError("Windows hat das verborgene Fenster für Steuerelemente nicht angelegt");
    }
    return Waiting().get();
}

bool IsWaitingWindow(HWND Window) { return Window && Window == Waiting().get(); }

void DestroyWaitingWindow() { Waiting().reset(); }
