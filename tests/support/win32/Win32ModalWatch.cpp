// The modal watch on Win32: a thread timer, which the message box's own loop dispatches too,
// finds an open box of this thread, reads it and closes it with its OK button.
#include "Win32BoxSeen.h"

#include "framework/win32/WindowText.h"

namespace Driver {

namespace {

TModalWatch *Watching = nullptr; // a timer procedure has no parameter of its own

BOOL CALLBACK FindBox(HWND Window, LPARAM Result)
{
    if (IsWindowVisible(Window) && ClassNameOf(Window) == L"#32770") { // the dialog class
        *reinterpret_cast<HWND *>(Result) = Window;
        return FALSE;
    }
    return TRUE;
}

HWND OpenBox()
{
    HWND Found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&Found));
    return Found;
}

// Reads the box and closes it.
void CloseBox(HWND Box)
{
    const TBoxSeen Seen = SeenOf(Box);
    SendMessageW(Box, WM_COMMAND, IDOK, 0); // closes it at once, before the next check
    Watching->BoxClosed(Seen);
}

void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD)
{
    // What the test does in the box may deliver messages, this timer's too: the box it is in is
    // read and closed once, by the check that took it.
    static bool Checking = false;
    if (Checking)
        return;
    Checking = true;
    HWND Box = OpenBox();
    if (Box && Watching && Watching->TakesBox(GetActiveWindow() == Box))
        CloseBox(Box);
    Checking = false;
}

} // namespace

struct TModalWatch::TBackend {
    UINT_PTR Timer = 0;
};

TModalWatch::TModalWatch() : FBackend(std::make_unique<TBackend>())
{
    FBackend->Timer = SetTimer(nullptr, 0, 20, Check);
    Watching = this;
}

TModalWatch::~TModalWatch()
{
    KillTimer(nullptr, FBackend->Timer);
    Watching = nullptr;
}

} // namespace Driver
