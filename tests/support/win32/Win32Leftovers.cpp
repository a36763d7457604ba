// The windows that exist on Win32: those of the test's thread, each with the windows on it.
#include "tests/support/Leftovers.h"

#include "framework/Platform.h"
#include "framework/win32/WaitingWindow.h"
#include "framework/win32/WindowText.h"
#include "runtime/win32/WideText.h"

#include <string>

namespace {

// The input method's window, which Windows (and Wine) makes for a thread's top-level windows on
// its own and frees with the thread: no program code makes or frees it.
bool IsSystemWindow(HWND Window) { return ClassNameOf(Window) == L"IME"; }

std::string Describe(HWND Window)
{
    std::string Line = FromWide(ClassNameOf(Window));
    if (const TControl *Control = ControlOf(Window))
        Line += " of " + Control->Name();
    return Line;
}

BOOL CALLBACK Collect(HWND Window, LPARAM Found)
{
    // The waiting window lives as long as the backend, not beyond: controls without a parent wait on it.
    if (IsSystemWindow(Window) || (IsWaitingWindow(Window) && Platform::IsInitialized()))
        return TRUE;
    reinterpret_cast<std::vector<std::string> *>(Found)->push_back(Describe(Window));
    return TRUE;
}

BOOL CALLBACK CollectWithChildren(HWND Window, LPARAM Found)
{
    Collect(Window, Found);
    EnumChildWindows(Window, Collect, Found); // every level below, not only the first
    return TRUE;
}

} // namespace

std::vector<std::string> LeftoverWidgets()
{
    std::vector<std::string> Found;
    EnumThreadWindows(GetCurrentThreadId(), CollectWithChildren, reinterpret_cast<LPARAM>(&Found));
    return Found;
}
