// read-message-box [--all] TITLE: prints the text of the visible message box titled TITLE, in UTF-8,
// for the end-to-end tests of the Windows build. Wine's message boxes do not copy their text on
// Ctrl+C, so the tests ask for it through the window functions instead. With --all, the texts of
// all of the dialog's static controls (an installer's page too), each on lines of its own, line
// ends as CR LF. Exit code 1: no such box.
#include "framework/win32/WindowText.h"
#include "runtime/win32/WideText.h"

#include <string>

namespace {

struct TBoxSearch {
    const wchar_t *Title;
    HWND Box;
};

bool HasClass(HWND Window, const wchar_t *ClassName) { return _wcsicmp(ClassNameOf(Window).c_str(), ClassName) == 0; }

// Message boxes are dialogs: the window class #32770.
BOOL CALLBACK FindBox(HWND Window, LPARAM Search)
{
    auto &BoxSearch = *reinterpret_cast<TBoxSearch *>(Search);
    if (IsWindowVisible(Window) && HasClass(Window, L"#32770") && WindowText(Window) == BoxSearch.Title) {
        BoxSearch.Box = Window;
        return FALSE;
    }
    return TRUE;
}

// The message is the one static control with a text; the icon's has none.
BOOL CALLBACK FindMessage(HWND Child, LPARAM Message)
{
    auto &Text = *reinterpret_cast<std::wstring *>(Message);
    if (HasClass(Child, L"Static"))
        Text = WindowText(Child);
    return Text.empty();
}

BOOL CALLBACK AddVisibleText(HWND Child, LPARAM Texts)
{
    auto &Text = *reinterpret_cast<std::wstring *>(Texts);
    if (IsWindowVisible(Child) && HasClass(Child, L"Static") && !WindowText(Child).empty())
        Text += WindowText(Child) + L"\r\n";
    return TRUE;
}

} // namespace

int wmain(int ArgumentCount, wchar_t **Arguments)
{
    const bool All = ArgumentCount == 3 && std::wstring(Arguments[1]) == L"--all";
    if (ArgumentCount != (All ? 3 : 2))
        return 2;
    TBoxSearch BoxSearch{Arguments[ArgumentCount - 1], nullptr};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&BoxSearch));
    if (!BoxSearch.Box)
        return 1;
    std::wstring Message;
    EnumChildWindows(BoxSearch.Box, All ? AddVisibleText : FindMessage, reinterpret_cast<LPARAM>(&Message));
    const std::string Utf8 = FromWide(Message);
    DWORD Written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), Utf8.data(), static_cast<DWORD>(Utf8.size()), &Written, nullptr);
    return 0;
}
