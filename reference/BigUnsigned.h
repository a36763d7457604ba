#pragma once

#include "Limbs.h"

#include <cstdint>
#include <string>

// An unsigned integer of any size, with only the plain schoolbook operations that the reference
// conversions need. Limbs of 32 bits, least significant first, no leading zero limbs.
class TBigUnsigned {
public:
    TBigUnsigned() = default;
    explicit TBigUnsigned(std::uint64_t Value);

    bool IsZero() const { return FLimbs.empty(); }
    // The number of bits up to and including the highest one; 0 for zero.
    std::size_t BitLength() const;
    bool Bit(std::size_t Index) const;

    TBigUnsigned &ShiftLeft(std::size_t Bits);
    TBigUnsigned &ShiftRight(std::size_t Bits);
    // Keeps the bits below Bits: the value modulo 2^Bits.
    TBigUnsigned &KeepLowBits(std::size_t Bits);
    TBigUnsigned &MultiplyAdd(std::uint32_t Factor, std::uint32_t Addend = 0);
    // Divides by 10^9 in place and returns the remainder: nine decimal digits.
    std::uint32_t DivideByBillion();
    TBigUnsigned &Subtract(const TBigUnsigned &Other); // Other must not be larger
    TBigUnsigned &Add(const TBigUnsigned &Other);

    friend TBigUnsigned operator*(const TBigUnsigned &A, const TBigUnsigned &B);
    friend int Compare(const TBigUnsigned &A, const TBigUnsigned &B); // -1, 0 or 1

    // Appends the decimal digits, "0" for zero, to Text; no allocation when Text has room.
    void AppendDecimal(std::string &Text) const;

private:
    void Trim();
    TLimbs FLimbs;
};

// 10^Exponent.
TBigUnsigned PowerOfTen(std::size_t Exponent);
