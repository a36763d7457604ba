// The floor for start-up on Windows: the least Win32 program that shows a window of the form's
// designed outer position and size with one edit box, one button and one label, written directly
// against the W API. Closing the window ends it.
#include "FloorWindow.h"

#include <windows.h>

namespace {

const wchar_t ClassName[] = L"BareWindow";

HWND CreateChild(HWND Parent, const wchar_t *Class, const wchar_t *Text, DWORD Style, int Left, int Top, int Width,
                 int Height)
{
    return CreateWindowExW(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, Left, Top, Width, Height, Parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int)
{
    if (!RegisterFloorClass(Instance, ClassName, FloorDefault))
        return 1;
    HWND Window = CreateWindowExW(0, ClassName, L"Floor", WS_OVERLAPPEDWINDOW, 189, 111, 429, 321, nullptr, nullptr,
                                  Instance, nullptr);
    if (!Window || !CreateChild(Window, L"STATIC", L"Warenwert", 0, 32, 48, 105, 33) ||
        !CreateChild(Window, L"EDIT", L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 144, 48, 201, 21) ||
        !CreateChild(Window, L"BUTTON", L"Berechne", WS_TABSTOP | BS_PUSHBUTTON, 144, 96, 201, 41))
        return 1;
    ShowWindow(Window, SW_SHOWNORMAL);
    return RunMessageLoop();
}
