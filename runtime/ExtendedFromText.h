#pragma once

#include <optional>
#include <string_view>

// The last step of StrToFloat, which each platform provides: reads a number that has passed the
// grammar check and is written in ASCII with a point ("-12.5e3"), followed by a NUL in memory.
// Correctly rounded to the extended type from every digit, subnormals included; a magnitude too
// small even for those gives a signed zero. Empty for a magnitude beyond the extended range.
std::optional<long double> ExtendedFromText(std::string_view Ascii);
