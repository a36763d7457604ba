#pragma once

#include "AnsiString.h"
#include "FormatSettings.h"

// Reads a decimal number written with the settings' decimal separator: blanks around it (space,
// tab, line breaks, no-break, thin and narrow no-break space), among which one euro sign may
// stand before or after the number ("12,50 €", "€-12,50"), an optional sign directly before the
// digits ("-€12,50" is refused, as "- 12,50" is), digits with at most one separator, an optional
// exponent. Correctly rounded to the extended type from every
// digit, subnormals included. Raises EConvertError for anything else and EOverflow for a
// magnitude beyond the extended range; one too small for it becomes zero.
long double StrToFloat(const AnsiString &Text, const TFormatSettings &Settings);

// True when Text holds nothing but the blanks that StrToFloat allows around a number: a box that
// looks empty.
bool IsBlankText(const AnsiString &Text);
