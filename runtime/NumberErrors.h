#pragma once

#include "AnsiString.h"

// The two ways a number text is refused, worded once for every caller.

// EConvertError: „abc“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben. The
// example is written with Separator, the decimal separator that the text should have had.
[[noreturn]] void RaiseNotANumber(const AnsiString &Text, const AnsiString &Separator);

// EOverflow: „1e5000“ ist zu groß. The same words whether the text is beyond the extended type
// or only beyond the type that the caller needs.
[[noreturn]] void RaiseTooLarge(const AnsiString &Text);
