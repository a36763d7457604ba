#include "NumberText.h"

#include "Exception.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The decimals that a supported pattern asks for: "0" gives none, "0.00" gives two.
int PatternDecimals(const AnsiString &Pattern)
{
    if (Pattern == "0")
        return 0;
    if (Pattern.size() >= 3 && Pattern.compare(0, 2, "0.") == 0 &&
        Pattern.find_first_not_of('0', 2) == AnsiString::npos)
        return static_cast<int>(Pattern.size() - 2);
    throw Exception("Das Zahlenformat " + QuoteForMessage(Pattern) + " wird nicht unterstützt.");
}

// True when Value lies exactly halfway between two multiples of 10^-Decimals. Value * 10^n has
// the fraction one half exactly when the lowest set bit of Value is worth 2^-(n+1).
bool IsExactTie(long double Value, int Decimals)
{
    if (Value == 0)
        return false;
    int Exponent = 0;
    const long double Mantissa = std::frexp(std::fabs(Value), &Exponent); // in [0.5, 1)
    constexpr int MantissaBits = std::numeric_limits<long double>::digits;
    const auto Bits = static_cast<std::uint64_t>(std::ldexp(Mantissa, MantissaBits));
    const int LowestBit = Exponent - MantissaBits + std::countr_zero(Bits);
    return LowestBit == -(Decimals + 1);
}

// Fixed notation with round-half-even from the standard library; the caller has already moved a
// tie off its midpoint, so the result is rounded half away from zero.
template <typename TFloat>
AnsiString ToFixed(TFloat Value, int Decimals)
{
    char Small[64];
    auto Result = std::to_chars(Small, Small + sizeof Small, Value, std::chars_format::fixed, Decimals);
    if (Result.ec == std::errc())
        return AnsiString(Small, Result.ptr);
    // Up to 4933 integer digits for the largest extended value.
    AnsiString Large(5000 + static_cast<std::size_t>(Decimals), '\0');
    Result = std::to_chars(Large.data(), Large.data() + Large.size(), Value, std::chars_format::fixed, Decimals);
    Large.resize(static_cast<std::size_t>(Result.ptr - Large.data()));
    return Large;
}

template <typename TFloat>
AnsiString RoundHalfAwayFromZero(TFloat Value, bool Tie, int Decimals)
{
    if (Tie)
        Value = std::nextafter(Value, std::copysign(std::numeric_limits<TFloat>::infinity(), Value));
    return ToFixed(Value, Decimals);
}

} // namespace

AnsiString FormatFloat(const AnsiString &Pattern, long double Value, const TFormatSettings &Settings)
{
    const int Decimals = PatternDecimals(Pattern);
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";

    const bool Tie = IsExactTie(Value, Decimals);
    // Amounts come from single precision, so the faster double conversion is nearly always exact.
    const bool FitsDouble = std::fabs(Value) <= std::numeric_limits<double>::max() &&
                            static_cast<double>(Value) == Value;
    AnsiString Text = FitsDouble ? RoundHalfAwayFromZero(static_cast<double>(Value), Tie, Decimals)
                                 : RoundHalfAwayFromZero(Value, Tie, Decimals);

    if (Text.front() == '-' && Text.find_first_not_of("0.", 1) == AnsiString::npos)
        Text.erase(0, 1); // an amount that rounds to zero has no sign
    if (Decimals > 0)
        Text.replace(Text.size() - static_cast<std::size_t>(Decimals) - 1, 1, Settings.DecimalSeparator);
    return Text;
}

AnsiString FormatFloat(const AnsiString &Pattern, long double Value)
{
    return FormatFloat(Pattern, Value, FormatSettings);
}
