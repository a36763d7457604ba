#pragma once

#include "Parallel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// A random finite value of TFloat from a random bit pattern; the patterns of infinity and NaN
// are drawn again.
template <typename TBits, typename TFloat>
TFloat RandomFinite(std::uint64_t Index)
{
    for (std::uint64_t Stream = 1;; ++Stream) {
        const TFloat Value = std::bit_cast<TFloat>(static_cast<TBits>(RandomBits(Index, Stream)));
        if (std::isfinite(Value))
            return Value;
    }
}

// A random extended value whose biased exponent lies between Lowest and Highest. The extended
// type has 80 value bits: a 64-bit significand whose top bit is set exactly for normal values,
// a 15-bit exponent (0 for subnormals, up to 32766) and a sign. Built with ldexp, which is exact.
inline auto RandomExtended(int Lowest, int Highest)
{
    return [=](std::uint64_t Index) {
        const std::uint64_t Bits = RandomBits(Index, 1);
        const std::uint64_t Extra = RandomBits(Index, 2);
        const int Field = Lowest + static_cast<int>(Extra % static_cast<std::uint64_t>(Highest - Lowest + 1));
        std::uint64_t Significand = Bits;
        if (Field == 0)
            Significand &= ~(std::uint64_t{1} << 63);
        else
            Significand |= std::uint64_t{1} << 63;
        const long double Magnitude =
            std::ldexp(static_cast<long double>(Significand), std::max(Field, 1) - 16383 - 63);
        return (Extra >> 32) % 2 == 0 ? Magnitude : -Magnitude;
    };
}
