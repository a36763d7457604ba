#pragma once

#include "AnsiString.h"

// Appends the UTF-8 encoding of Code, a Unicode scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(AnsiString &Out, char32_t Code);
