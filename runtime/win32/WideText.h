#pragma once

// UTF-8 texts of the program to and from the UTF-16 of the W functions: the one conversion, for
// the regional settings here, the Win32 backend and the Windows test helpers.
#include "runtime/AnsiString.h"

#include <string>

std::wstring ToWide(const AnsiString &Text);
AnsiString FromWide(const wchar_t *Text, std::size_t Length);
inline AnsiString FromWide(const std::wstring &Text) { return FromWide(Text.data(), Text.size()); }
