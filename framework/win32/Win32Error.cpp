#include "Win32Error.h"

#include "runtime/win32/WideText.h"

#include <string>

namespace {

// Windows' own text for Code in the user's language, without its closing full stop, or nothing.
AnsiString TextOfCode(DWORD Code)
{
    wchar_t *Text = nullptr;
    const DWORD Length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                        nullptr, Code, 0, reinterpret_cast<wchar_t *>(&Text), 0, nullptr);
    std::wstring Wide(Text ? Text : L"", Text ? Length : 0);
    LocalFree(Text);
    while (!Wide.empty() && (Wide.back() == L' ' || Wide.back() == L'.'))
        Wide.pop_back();
    return FromWide(Wide);
}

AnsiString MessageOf(const char *What, DWORD Code)
{
    // Code 0: the call failed without saying why, and Windows' text for it would say success.
    const AnsiString Text = Code != 0 ? TextOfCode(Code) : AnsiString();
    return AnsiString(What) + " (Fehler " + std::to_string(Code) + (Text.empty() ? "" : ": " + Text) + ").";
}

} // namespace

EWin32Error::EWin32Error(const char *What, DWORD Code) : Exception(MessageOf(What, Code)), FCode(Code) {}

void RaiseLastError(const char *What) { throw EWin32Error(What, GetLastError()); }
