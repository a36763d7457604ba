#pragma once

// Slow, obviously right conversions between binary and decimal numbers by exact integer
// arithmetic, and the grammar of the texts that StrToFloat reads, against which StrToFloat and
// FormatFloat are held. They share nothing with the program's own code and use no
// floating-point operation that could round.

#include <optional>
#include <string>
#include <string_view>

// The exact value of Value (finite) rounded to Decimals digits after the point, half away from
// zero, written with a point ("-12.35", "3"); a result of zero carries no minus sign.
std::string ReferenceFixed(long double Value, int Decimals);
// The same into Text, whose room is reused: no allocation once it has held a text as long, so
// that checks over millions of values on many threads do not queue at the allocator.
void ReferenceFixed(long double Value, int Decimals, std::string &Text);

// Whether Value is the decimal number Text ("-12.5e-3": optional sign, digits with at most one
// point, optional exponent) rounded to the nearest extended value, ties to even, subnormals
// included: Text lies between the points halfway to Value's neighbours. Beyond the range, the
// answer is infinity with the text's sign; a zero carries the text's sign too.
bool IsNearestExtended(std::string_view Text, long double Value);

// Whether Text is a number as StrToFloat reads it with Separator, and if so the number alone in
// the notation above, with a point ("-12.5e3" for " €-12,5e3 " with a comma): blanks around it
// (space, tab, CR, LF, U+00A0, U+2009, U+202F), among them one euro sign before or after it,
// then an optional sign, digits with at most one separator and digits on at least one side of
// it, and an optional exponent (e or E, an optional sign, digits). Nothing for any other text.
std::optional<std::string> ReferenceNumberText(std::string_view Text, std::string_view Separator);
