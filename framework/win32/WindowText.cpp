/*
 * Reads a window's text and its class name into strings cut to the length Windows reports as
 * copied.
 */
#include "WindowText.h"

std::wstring WindowText(HWND Window)
{
    const int Length = GetWindowTextLengthW(Window);
    // One more for the terminator that GetWindowTextW writes.
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), Length + 1)));
    return Text;
}

std::wstring ClassNameOf(HWND Window)
{
    wchar_t Name[256] = {}; // the longest class name Windows registers
    return std::wstring(Name, static_cast<std::size_t>(GetClassNameW(Window, Name, 256)));
}
