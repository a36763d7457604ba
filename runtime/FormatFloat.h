#pragma once

#include "AnsiString.h"
#include "FormatSettings.h"

// Formats Value with the pattern "0" or "0." followed by zeros (one decimal for each zero):
// the exact value rounded half away from zero, never "-0". Raises Exception for other patterns.
AnsiString FormatFloat(const AnsiString &Pattern, long double Value, const TFormatSettings &Settings);
