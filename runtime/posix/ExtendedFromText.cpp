// The extended parse on the C library with POSIX locales (glibc and its kin).
#include "../ExtendedFromText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The C locale's own object, so that the parse reads a point whatever the process's locale is.
locale_t CLocale()
{
    static const locale_t Locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return Locale;
}

} // namespace

std::optional<long double> ExtendedFromText(std::string_view Ascii)
{
    long double Value = 0;
    const auto [Ptr, Error] = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
    if (Error == std::errc() && Ptr == Ascii.data() + Ascii.size())
        return Value;
    // from_chars reports an overflow and an inexact subnormal alike, without a value; the C
    // library's parser tells them apart and gives the subnormal.
    Value = strtold_l(Ascii.data(), nullptr, CLocale());
    if (std::isinf(Value))
        return std::nullopt;
    return Value;
}
