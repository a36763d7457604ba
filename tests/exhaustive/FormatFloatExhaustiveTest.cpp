// FormatFloat against the exact reference: every single-precision tie and its neighbours, and
// large random sets of single, double and extended values over their whole range.
#include "Parallel.h"
#include "RandomNumbers.h"
#include "reference/ReferenceNumbers.h"
#include "runtime/FormatFloat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

const TFormatSettings Point{"."};

const AnsiString &PatternWith(int Decimals)
{
    static const AnsiString Patterns[] = {"0", "0.0", "0.00", "0.000", "0.0000"};
    return Patterns[Decimals];
}

// Compares FormatFloat with the reference; the reference writes into a buffer of the checker's
// own, as one allocation per long result (random floats up to 3.4e38 have 39 digits) would make
// the threads queue at a process heap with one lock, as Windows has.
class TFormatCheck {
public:
    std::optional<std::string> Mismatch(long double Value, int Decimals)
    {
        const AnsiString &Pattern = PatternWith(Decimals);
        const AnsiString Formatted = FormatFloat(Pattern, Value, Point);
        ReferenceFixed(Value, Decimals, FExpected);
        if (Formatted == FExpected)
            return std::nullopt;
        char Hex[64];
        std::snprintf(Hex, sizeof Hex, "%La", Value);
        return std::string(Hex) + " with \"" + Pattern + "\": " + Formatted + " instead of " + FExpected;
    }

private:
    std::string FExpected;
};

class EveryFloatTie : public ::testing::TestWithParam<int> {};

// A value lies on a tie for n decimals exactly when its lowest set bit is worth 2^-(n+1): the
// odd multiples of that below 2^24 of it are every such float. Each is checked with both of its
// neighbours, on both sides of zero.
TEST_P(EveryFloatTie, AndBothNeighboursMatchTheReference)
{
    const int Decimals = GetParam();
    constexpr std::uint64_t OddMultiples = std::uint64_t{1} << 23;
    ExpectNoFailures(
        Failures(2 * OddMultiples,
                 [Decimals, Check = TFormatCheck()](std::uint64_t Index) mutable -> std::optional<std::string> {
                     const auto Multiple = static_cast<float>(2 * (Index / 2) + 1);
                     const float Tie = std::ldexp(Index % 2 == 0 ? Multiple : -Multiple, -(Decimals + 1));
                     constexpr float Infinity = std::numeric_limits<float>::infinity();
                     for (const float Value : {Tie, std::nextafter(Tie, -Infinity), std::nextafter(Tie, Infinity)})
                         if (auto Failure = Check.Mismatch(Value, Decimals))
                             return Failure;
                     return std::nullopt;
                 }));
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Patterns, EveryFloatTie, ::testing::Values(2, 0),
                         [](const auto &Info) { return "Decimals" + std::to_string(Info.param); });
// clang-format on

// 2^-k has k decimals, the last of them a 5: it is a tie for k - 1 decimals, down to the
// subnormals and the smallest normal numbers, whose ties the bits give differently. Each power of
// two down to the smallest double and its triple, on both sides of zero, and zero, at the
// decimals of the tie and one either side.
TEST(FormatFloatDeepTies, PowersOfTwoAndZeroMatchTheReferenceAtEveryDepth)
{
    constexpr int Deepest = 1074; // the smallest subnormal double is 2^-1074
    ExpectNoFailures(Failures(
        3 * Deepest,
        [](std::uint64_t Index) -> std::optional<std::string> {
            const int Exponent = static_cast<int>(Index / 3) + 1;
            const int Decimals = std::max(0, Exponent - 2 + static_cast<int>(Index % 3));
            const AnsiString Pattern =
                Decimals == 0 ? AnsiString("0") : "0." + AnsiString(static_cast<std::size_t>(Decimals), '0');
            const long double Power = std::ldexp(1.0L, -Exponent);
            for (const long double Value : {Power, -Power, 3 * Power, 0.0L}) {
                const AnsiString Formatted = FormatFloat(Pattern, Value, Point);
                const std::string Expected = ReferenceFixed(Value, Decimals);
                if (Formatted != Expected)
                    return "2^-" + std::to_string(Exponent) + " times " + std::to_string(Value / Power) + " with " +
                           std::to_string(Decimals) + " decimals: " + Formatted + " instead of " + Expected;
            }
            return std::nullopt;
        },
        AllocatingWorkers()));
}

template <typename TRandom>
void ExpectRandomMatch(std::uint64_t Count, TRandom Random, unsigned Workers = AllocatingWorkers())
{
    ExpectNoFailures(Failures(
        Count,
        [&Random, Check = TFormatCheck()](std::uint64_t Index) mutable -> std::optional<std::string> {
            const long double Value = Random(Index);
            for (const int Decimals : {0, 2, 4})
                if (auto Failure = Check.Mismatch(Value, Decimals))
                    return Failure;
            return std::nullopt;
        },
        Workers));
}

TEST(FormatFloatRandom, SinglePrecisionMatchesTheReference)
{
    ExpectRandomMatch(10'000'000, RandomFinite<std::uint32_t, float>);
}

TEST(FormatFloatRandom, DoublePrecisionMatchesTheReference)
{
    ExpectRandomMatch(1'000'000, RandomFinite<std::uint64_t, double>);
}

// Where decimals matter: magnitudes from 2^-100 to 2^100.
TEST(FormatFloatRandom, ExtendedPrecisionMatchesTheReference)
{
    ExpectRandomMatch(1'000'000, RandomExtended(16383 - 100, 16383 + 100));
}

// Over the whole range, subnormals and numbers of 4933 digits included. Fewer of them: each
// huge one takes milliseconds to print, so the exact arithmetic outweighs the allocations and
// all cores help (under Wine 1.2 s on fifteen, 10 s on one).
TEST(FormatFloatRandom, ExtendedPrecisionOverTheWholeRangeMatchesTheReference)
{
    ExpectRandomMatch(1'000, RandomExtended(0, 32766), AllCores());
}

} // namespace
