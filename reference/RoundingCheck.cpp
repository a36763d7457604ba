#include "BigUnsigned.h"
#include "ReferenceNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The extended type: 64 significand bits, the last subnormal bit 2^-16445, values below 2^16384.
constexpr int SignificandBits = std::numeric_limits<long double>::digits;
constexpr int LowestBitExponent = std::numeric_limits<long double>::min_exponent - SignificandBits;
constexpr int RangeExponent = std::numeric_limits<long double>::max_exponent;

// Decimal exponents beyond which no digits can reach the range: at least 10^4934 is too large,
// below 10^-4952 is less than half the smallest subnormal.
constexpr long long DecimalCeiling = 4934;
constexpr long long DecimalFloor = -4952;

// A decimal number: Digits * 10^Exponent, with its sign.
struct TDecimal {
    bool Negative = false;
    TBigUnsigned Digits;
    long long DigitCount = 0; // after leading zeros
    long long Exponent = 0;
};

TDecimal ReadDecimal(std::string_view Text)
{
    TDecimal Number;
    std::size_t Pos = 0;
    Number.Negative = Pos < Text.size() && Text[Pos] == '-';
    if (Pos < Text.size() && (Text[Pos] == '-' || Text[Pos] == '+'))
        ++Pos;
    bool Point = false;
    for (; Pos < Text.size() && (Text[Pos] == '.' || (Text[Pos] >= '0' && Text[Pos] <= '9')); ++Pos) {
        if (Text[Pos] == '.') {
            Point = true;
            continue;
        }
        Number.Digits.MultiplyAdd(10, static_cast<std::uint32_t>(Text[Pos] - '0'));
        Number.DigitCount += Number.Digits.IsZero() ? 0 : 1;
        Number.Exponent -= Point ? 1 : 0;
    }
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        ++Pos;
        const bool NegativeExponent = Pos < Text.size() && Text[Pos] == '-';
        if (Pos < Text.size() && (Text[Pos] == '-' || Text[Pos] == '+'))
            ++Pos;
        long long Written = 0;
        for (; Pos < Text.size(); ++Pos)
            Written = std::min(Written * 10 + (Text[Pos] - '0'), 1'000'000'000'000LL);
        Number.Exponent += NegativeExponent ? -Written : Written;
    }
    return Number;
}

// The sign of |Number| - Multiple * 2^BinaryExponent, by bringing both to integers.
int CompareWith(const TDecimal &Number, const TBigUnsigned &Multiple, long long BinaryExponent)
{
    TBigUnsigned Left =
        Number.Exponent > 0 ? Number.Digits * PowerOfTen(static_cast<std::size_t>(Number.Exponent)) : Number.Digits;
    TBigUnsigned Right =
        Number.Exponent < 0 ? Multiple * PowerOfTen(static_cast<std::size_t>(-Number.Exponent)) : Multiple;
    if (BinaryExponent < 0)
        Left.ShiftLeft(static_cast<std::size_t>(-BinaryExponent));
    else
        Right.ShiftLeft(static_cast<std::size_t>(BinaryExponent));
    return Compare(Left, Right);
}

// Significand * Scale + 1 (Above) or - 1, exactly: the midpoint between a value and its neighbour
// above or below, counted in units of the value's spacing divided by Scale.
TBigUnsigned Midpoint(std::uint64_t Significand, std::uint32_t Scale, bool Above)
{
    TBigUnsigned Number(Significand);
    Number.MultiplyAdd(Scale, Above ? 1 : 0);
    if (!Above)
        Number.Subtract(TBigUnsigned(1));
    return Number;
}

} // namespace

bool IsNearestExtended(std::string_view Text, long double Value)
{
    const TDecimal Number = ReadDecimal(Text);
    if (std::isnan(Value) || std::signbit(Value) != Number.Negative)
        return false;
    if (Number.Digits.IsZero() || Number.Exponent + Number.DigitCount < DecimalFloor)
        return Value == 0;
    if (Number.Exponent + Number.DigitCount > DecimalCeiling)
        return std::isinf(Value);

    if (std::isinf(Value)) {
        // Beyond the range exactly from halfway between the largest value and 2^16384 on: that
        // tie goes up, as the largest value's last bit is odd.
        const TBigUnsigned Boundary = Midpoint(std::numeric_limits<std::uint64_t>::max(), 2, true);
        return CompareWith(Number, Boundary, RangeExponent - SignificandBits - 1) >= 0;
    }

    // |Value| = Significand * 2^Last, with 2^Last the spacing of the values around it.
    int Exponent = 0;
    const long double Fraction = std::frexp(std::fabs(Value), &Exponent);
    std::uint64_t Significand = static_cast<std::uint64_t>(std::ldexp(Fraction, SignificandBits));
    long long Last = Exponent - SignificandBits;
    if (Value != 0 && Last < LowestBitExponent) {
        Significand >>= LowestBitExponent - Last; // a subnormal: exact, its low bits are zero
        Last = LowestBitExponent;
    }
    if (Value == 0)
        Last = LowestBitExponent;
    const bool Even = Significand % 2 == 0;

    // Halfway to the next value up; a tie there belongs to the even one.
    const int Above = CompareWith(Number, Midpoint(Significand, 2, true), Last - 1);
    if (Above > 0 || (Above == 0 && !Even))
        return false;
    if (Value == 0)
        return true;
    // Halfway to the next value down, which lies half as far below a power of two.
    const bool PowerOfTwo = Significand == std::uint64_t{1} << (SignificandBits - 1) && Last > LowestBitExponent;
    const int Below = PowerOfTwo ? CompareWith(Number, Midpoint(Significand, 4, false), Last - 2)
                                 : CompareWith(Number, Midpoint(Significand, 2, false), Last - 1);
    return Below > 0 || (Below == 0 && Even);
}
