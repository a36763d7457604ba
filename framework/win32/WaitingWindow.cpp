#include "WaitingWindow.h"

#include "FormClass.h"

namespace {

TOwnedWindow Waiting;

} // namespace

HWND WaitingWindow()
{
    // Made when a control first needs it: controls that get their parent right away, as the
    // form reader's do, never wait on it, and the program starts without making it.
    if (!Waiting && IsFormClassRegistered())
        Waiting.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    return Waiting.get();
}

bool IsWaitingWindow(HWND Window) { return Window && Window == Waiting.get(); }

void DestroyWaitingWindow() { Waiting.reset(); }
