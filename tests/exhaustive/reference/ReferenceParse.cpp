#include "BigUnsigned.h"
#include "ReferenceNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// The extended type: 64 significand bits, values below 2^16384, the last subnormal bit 2^-16445.
constexpr int SignificandBits = std::numeric_limits<long double>::digits;
constexpr int LowestBitExponent = std::numeric_limits<long double>::min_exponent - SignificandBits;

// Decimal exponents beyond which no digits can reach the range: at least 10^4934 is too large,
// below 10^-4952 is less than half the smallest subnormal.
constexpr long long DecimalCeiling = 4934;
constexpr long long DecimalFloor = -4952;

} // namespace

long double ReferenceParse(std::string_view Text)
{
    std::size_t Pos = 0;
    const bool Negative = Pos < Text.size() && Text[Pos] == '-';
    if (Pos < Text.size() && (Text[Pos] == '-' || Text[Pos] == '+'))
        ++Pos;

    // Value = Digits * 10^Exponent, with the digits read as one integer.
    TBigUnsigned Digits;
    long long DigitCount = 0; // after leading zeros
    long long Exponent = 0;
    bool Point = false;
    for (; Pos < Text.size() && (Text[Pos] == '.' || (Text[Pos] >= '0' && Text[Pos] <= '9')); ++Pos) {
        if (Text[Pos] == '.') {
            Point = true;
            continue;
        }
        Digits.MultiplyAdd(10, static_cast<std::uint32_t>(Text[Pos] - '0'));
        DigitCount += Digits.IsZero() ? 0 : 1;
        Exponent -= Point ? 1 : 0;
    }
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        ++Pos;
        const bool NegativeExponent = Pos < Text.size() && Text[Pos] == '-';
        if (Pos < Text.size() && (Text[Pos] == '-' || Text[Pos] == '+'))
            ++Pos;
        long long Written = 0;
        for (; Pos < Text.size(); ++Pos)
            Written = std::min(Written * 10 + (Text[Pos] - '0'), 1'000'000'000'000LL);
        Exponent += NegativeExponent ? -Written : Written;
    }

    const long double Zero = Negative ? -0.0L : 0.0L;
    const long double Infinity = Negative ? -std::numeric_limits<long double>::infinity()
                                          : std::numeric_limits<long double>::infinity();
    if (Digits.IsZero() || Exponent + DigitCount < DecimalFloor)
        return Zero;
    if (Exponent + DigitCount > DecimalCeiling)
        return Infinity;

    // Value = Numerator / Denominator exactly.
    TBigUnsigned Numerator = Exponent > 0 ? Digits * PowerOfTen(static_cast<std::size_t>(Exponent)) : Digits;
    TBigUnsigned Denominator = Exponent < 0 ? PowerOfTen(static_cast<std::size_t>(-Exponent)) : TBigUnsigned(1);

    // The binary exponent E with 2^E <= Value < 2^(E+1).
    long long BinaryExponent = static_cast<long long>(Numerator.BitLength()) - static_cast<long long>(Denominator.BitLength());
    {
        TBigUnsigned Scaled = BinaryExponent >= 0 ? Denominator : Numerator;
        Scaled.ShiftLeft(static_cast<std::size_t>(std::llabs(BinaryExponent)));
        const bool Below = BinaryExponent >= 0 ? Compare(Numerator, Scaled) < 0 : Compare(Scaled, Denominator) < 0;
        BinaryExponent -= Below ? 1 : 0;
    }

    // The value of the last significand bit; Value / 2^Last then lies below 2^64.
    const long long Last = std::max<long long>(BinaryExponent - (SignificandBits - 1), LowestBitExponent);
    if (Last < 0)
        Numerator.ShiftLeft(static_cast<std::size_t>(-Last));
    else
        Denominator.ShiftLeft(static_cast<std::size_t>(Last));

    // Schoolbook long division, one quotient bit at a time.
    std::uint64_t Quotient = 0;
    TBigUnsigned Step = Denominator;
    Step.ShiftLeft(SignificandBits - 1);
    for (int Bit = SignificandBits - 1; Bit >= 0; --Bit, Step.ShiftRight(1))
        if (Compare(Numerator, Step) >= 0) {
            Numerator.Subtract(Step);
            Quotient |= std::uint64_t{1} << Bit;
        }

    // Numerator is now the remainder: round to nearest, a tie to the even quotient.
    Numerator.ShiftLeft(1);
    const int Half = Compare(Numerator, Denominator);
    long long Scale = Last;
    if (Half > 0 || (Half == 0 && (Quotient & 1) != 0)) {
        if (Quotient == std::numeric_limits<std::uint64_t>::max()) {
            Quotient = std::uint64_t{1} << (SignificandBits - 1);
            ++Scale;
        } else {
            ++Quotient;
        }
    }
    // Exact: Quotient has at most 64 bits, and a scale beyond the range gives infinity.
    const long double Magnitude = std::ldexp(static_cast<long double>(Quotient), static_cast<int>(Scale));
    return Negative ? -Magnitude : Magnitude;
}
