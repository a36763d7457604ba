#include "BigUnsigned.h"
#include "ReferenceNumbers.h"

#include <cmath>
#include <cstdint>

void ReferenceFixed(long double Value, int Decimals, std::string &Text)
{
    // |Value| = Significand * 2^Exponent exactly, with a 64-bit integer significand.
    int Exponent = 0;
    const long double Fraction = std::frexp(std::fabs(Value), &Exponent);
    const auto Significand = static_cast<std::uint64_t>(Fraction * 0x1p64L); // exact: a power of two
    Exponent -= 64;

    // Integer part, and the fraction as Numerator / 2^FractionBits.
    TBigUnsigned Integer(Significand);
    TBigUnsigned Numerator;
    std::size_t FractionBits = 0;
    if (Exponent >= 0) {
        Integer.ShiftLeft(static_cast<std::size_t>(Exponent));
    } else {
        FractionBits = static_cast<std::size_t>(-Exponent);
        Numerator = TBigUnsigned(Significand);
        Numerator.KeepLowBits(FractionBits);
        Integer.ShiftRight(FractionBits);
    }

    // Long multiplication of the fraction by ten, one decimal digit at a time.
    Text.clear();
    Integer.AppendDecimal(Text);
    for (int I = 0; I < Decimals; ++I) {
        // Numerator < 10 * 2^FractionBits: the digit is the four bits above the point.
        Numerator.MultiplyAdd(10);
        int Digit = 0;
        for (int Bit = 3; Bit >= 0; --Bit)
            Digit = 2 * Digit + (Numerator.Bit(FractionBits + static_cast<std::size_t>(Bit)) ? 1 : 0);
        Text += static_cast<char>('0' + Digit);
        Numerator.KeepLowBits(FractionBits);
    }

    // What is left is at least one half exactly when its top bit is set: round the digits up.
    if (FractionBits > 0 && Numerator.Bit(FractionBits - 1)) {
        std::size_t Pos = Text.size();
        while (Pos > 0 && Text[Pos - 1] == '9')
            Text[--Pos] = '0';
        if (Pos == 0)
            Text.insert(Text.begin(), '1');
        else
            ++Text[Pos - 1];
    }

    // The digits in place become the text: point, then sign.
    const bool Zero = Text.find_first_not_of('0') == std::string::npos;
    if (Decimals > 0)
        Text.insert(Text.size() - static_cast<std::size_t>(Decimals), 1, '.');
    if (std::signbit(Value) && !Zero)
        Text.insert(Text.begin(), '-');
}

std::string ReferenceFixed(long double Value, int Decimals)
{
    std::string Text;
    ReferenceFixed(Value, Decimals, Text);
    return Text;
}
