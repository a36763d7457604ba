// The extended parse on MinGW-w64: its std::from_chars(long double) reads only a double, so the
// 80-bit value comes from MinGW's own correctly rounded parser. The program never calls
// setlocale, so that parser reads the point of the C locale.
#include "../ExtendedFromText.h"

#include <cmath>
#include <cstdlib>

std::optional<long double> ExtendedFromText(std::string_view Ascii)
{
    const long double Value = __mingw_strtold(Ascii.data(), nullptr);
    if (std::isinf(Value))
        return std::nullopt;
    return Value;
}
