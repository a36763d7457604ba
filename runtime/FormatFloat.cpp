#include "FormatFloat.h"

#include "Exception.h"
#include "QuoteForMessage.h"

#include <algorithm>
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
template <typename TFloat>
bool IsExactTie(TFloat Value, int Decimals)
{
    if (Value == 0)
        return false;
    int Exponent = 0;
    const TFloat Mantissa = std::frexp(std::fabs(Value), &Exponent); // in [0.5, 1)
    constexpr int MantissaBits = std::numeric_limits<TFloat>::digits;
    const auto Bits = static_cast<std::uint64_t>(std::ldexp(Mantissa, MantissaBits));
    return Exponent - MantissaBits + std::countr_zero(Bits) == -(Decimals + 1);
}

// The same for single precision, read straight from the bits: the hot path of every amount.
template <>
bool IsExactTie(float Value, int Decimals)
{
    constexpr int FractionBits = std::numeric_limits<float>::digits - 1;
    const std::uint32_t Bits = std::bit_cast<std::uint32_t>(Value) & 0x7FFF'FFFFu;
    if (Bits == 0)
        return false;
    const int BiasedExponent = static_cast<int>(Bits >> FractionBits);
    const std::uint32_t Fraction = Bits & ((1u << FractionBits) - 1);
    const std::uint32_t Significand = BiasedExponent == 0 ? Fraction : Fraction | (1u << FractionBits);
    // Value = Significand * 2^(Exponent of its last bit); subnormals share the smallest exponent.
    const int LastBitExponent =
        std::max(BiasedExponent, 1) - (std::numeric_limits<float>::max_exponent - 1) - FractionBits;
    return LastBitExponent + std::countr_zero(Significand) == -(Decimals + 1);
}

// Rounds the magnitude of the fixed-notation Digits ("-12.34", "99") up by one unit in its last
// place, carrying through nines and over the point.
void RoundMagnitudeUp(AnsiString &Digits)
{
    std::size_t Pos = Digits.size();
    while (Pos > 0) {
        char &C = Digits[--Pos];
        if (C == '.')
            continue;
        if (C == '-')
            break;
        if (C != '9') {
            ++C;
            return;
        }
        C = '0';
    }
    Digits.insert(Digits.front() == '-' ? 1 : 0, 1, '1');
}

// Fixed notation, rounded half away from zero, without a sign on zero, with the separator.
// The standard library rounds the exact value correctly but takes a tie to the even digit. A
// tie's exact expansion ends in a 5 one place further on: that is printed exactly, and the
// digits before it are rounded up by hand.
template <typename TFloat>
AnsiString FormatFixed(TFloat Value, int Decimals, const AnsiString &Separator)
{
    const bool Tie = IsExactTie(Value, Decimals);
    const int Printed = Tie ? Decimals + 1 : Decimals;

    char Small[64];
    AnsiString Digits;
    auto Result = std::to_chars(Small, Small + sizeof Small, Value, std::chars_format::fixed, Printed);
    if (Result.ec == std::errc()) {
        Digits.assign(Small, Result.ptr);
    } else {
        Digits.resize(5000 + static_cast<std::size_t>(Printed)); // the largest extended value has 4933 digits
        Result = std::to_chars(Digits.data(), Digits.data() + Digits.size(), Value, std::chars_format::fixed, Printed);
        Digits.resize(static_cast<std::size_t>(Result.ptr - Digits.data()));
    }
    if (Tie) {
        Digits.pop_back(); // the 5
        if (Decimals == 0)
            Digits.pop_back(); // and the point before it
        RoundMagnitudeUp(Digits);
    } else if (Digits.front() == '-' && Digits.find_first_not_of("0.", 1) == AnsiString::npos) {
        Digits.erase(0, 1);
    }
    if (Decimals == 0)
        return Digits;

    const std::size_t Point = Digits.size() - static_cast<std::size_t>(Decimals) - 1;
    if (Separator.size() == 1)
        Digits[Point] = Separator.front();
    else
        Digits.replace(Point, 1, Separator);
    return Digits;
}

template <typename TFloat>
bool FitsExactly(long double Value)
{
    return std::fabs(Value) <= std::numeric_limits<TFloat>::max() && static_cast<TFloat>(Value) == Value;
}

} // namespace

AnsiString FormatFloat(const AnsiString &Pattern, long double Value, const TFormatSettings &Settings)
{
    const int Decimals = PatternDecimals(Pattern);
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";
    // The narrowest type that holds Value exactly gives the same digits fastest; amounts come
    // from single precision.
    const AnsiString &Separator = Settings.DecimalSeparator;
    if (FitsExactly<float>(Value))
        return FormatFixed(static_cast<float>(Value), Decimals, Separator);
    if (FitsExactly<double>(Value))
        return FormatFixed(static_cast<double>(Value), Decimals, Separator);
    return FormatFixed(Value, Decimals, Separator);
}
