/*
 * Converts in two passes: a first call without a buffer asks for the size, a second fills a string
 * of exactly that size.
 */
#include "WideText.h"

#include "../Exception.h"

#include <windows.h>

#include <climits>

namespace {

// Win32 takes these lengths as int, so a longer one throws instead of wrapping.
int LengthForWin32(std::size_t Length)
{
    if (Length > static_cast<std::size_t>(INT_MAX))
        throw Exception("Der Text ist zu lang.");
    return static_cast<int>(Length);
}

} // namespace

std::wstring ToWide(const AnsiString &Text)
{
    // A length of zero is an error to the Win32 call.
    if (Text.empty())
        return {};
    const int Length = LengthForWin32(Text.size());
    const int Needed = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, nullptr, 0);
    std::wstring Wide(static_cast<std::size_t>(Needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, Wide.data(), Needed);
    return Wide;
}

AnsiString FromWide(const wchar_t *Text, std::size_t Length)
{
    if (Length == 0)
        return {};
    const int WideLength = LengthForWin32(Length);
    // With an explicit length, Needed counts no added closing NUL.
    const int Needed = WideCharToMultiByte(CP_UTF8, 0, Text, WideLength, nullptr, 0, nullptr, nullptr);
    AnsiString Utf8(static_cast<std::size_t>(Needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, WideLength, Utf8.data(), Needed, nullptr, nullptr);
    return Utf8;
}
