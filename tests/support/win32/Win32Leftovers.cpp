// The windows that exist on Win32: those of the test's thread, each with the windows on it.
#include "tests/support/Leftovers.h"

#include "framework/win32/Win32Window.h"
#include "framework/win32/WideText.h"

namespace {

// What Windows itself gives a thread with windows, which no program code makes or frees: the
// input method's windows.
bool IsSystemWindow(HWND Window)
{
    wchar_t Class[64] = {};
    GetClassNameW(Window, Class, 64);
    return std::wstring_view(Class) == L"IME" || std::wstring_view(Class) == L"MSCTFIME UI";
}

std::string Describe(HWND Window)
{
    wchar_t Class[64] = {};
    GetClassNameW(Window, Class, 64);
    std::string Line = FromWide(Class, wcslen(Class));
    if (const TControl *Control = ControlOf(Window))
        Line += " of " + Control->Name();
    return Line;
}

BOOL CALLBACK Collect(HWND Window, LPARAM Found)
{
    // The waiting window lives as long as the backend: controls without a parent wait on it.
    if (IsSystemWindow(Window) || IsWaitingWindow(Window))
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
