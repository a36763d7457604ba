#pragma once

#include "AnsiString.h"

// The two ways a number text is refused, worded once for every caller.

// EConvertError: „abc“ ist keine gültige Zahl.
[[noreturn]] void RaiseNotANumber(const AnsiString &Text);

// EOverflow: „1e5000“ ist zu groß. The same words whether the text is beyond the extended type
// or only beyond the type that the caller needs.
[[noreturn]] void RaiseTooLarge(const AnsiString &Text);
