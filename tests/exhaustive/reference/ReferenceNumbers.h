#pragma once

// Slow, obviously right conversions between binary and decimal numbers by exact integer
// arithmetic, against which StrToFloat and FormatFloat are held. They share nothing with the
// program's own code and use no floating-point operation that could round.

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
