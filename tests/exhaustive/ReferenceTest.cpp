// The references themselves, on values whose answers are known from elsewhere.
#include "reference/ReferenceNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Checks three reference functions against tables of worked answers: printing a value with fixed
// decimals, judging whether an extended value is the nearest to a text, and taking a plain number
// out of a text. Most rows sit at a boundary, such as a tie, the ends of the extended range, a
// signed zero or a malformed number. The tests share no state and can run in any order.
TEST(ReferenceFixed, RoundsTheExactValue)
{
    // Ties go away from zero: 0.125 gives 0.13 and -0.125 gives -0.13. Only the stored binary
    // value counts: 0.015f lies slightly below 0.015, so it is no tie and gives 0.01, while 0.1f
    // shows its 27 exact decimals and three zeros of padding. A negative value that rounds to zero
    // loses its sign.
    const struct {
        long double Value;
        int Decimals;
        const char *Expected;
    } Cases[] = {
        {0.125L, 2, "0.13"},
        {-0.125L, 2, "-0.13"},
        {2.5L, 0, "3"},
        {9.5L, 0, "10"},
        {-0.004L, 2, "0.00"},
        {-0.0L, 2, "0.00"},
        {0.0L, 0, "0"},
        {0.1f, 30, "0.100000001490116119384765625000"},
        {0.015f, 2, "0.01"},
        {1e20L, 2, "100000000000000000000.00"},
        {132389.125f, 2, "132389.13"},
        {std::numeric_limits<long double>::denorm_min(), 4, "0.0000"},
    };
    // Fresh, and into one buffer that last held a longer text, as the exhaustive checks reuse it.
    std::string Reused = ReferenceFixed(std::numeric_limits<long double>::max(), 2);
    for (const auto &Case : Cases) {
        EXPECT_EQ(ReferenceFixed(Case.Value, Case.Decimals), Case.Expected) << Case.Expected;
        ReferenceFixed(Case.Value, Case.Decimals, Reused);
        EXPECT_EQ(Reused, Case.Expected) << Case.Expected;
    }

    const std::string Largest = ReferenceFixed(std::numeric_limits<long double>::max(), 2);
    // 4933 digits before the point, then the point and two decimals.
    EXPECT_EQ(Largest.size(), 4933u + 3u);
    EXPECT_EQ(Largest.substr(0, 21), "118973149535723176502");
    // 2^-16445 has 16445 decimals, the last a 5; one decimal fewer rounds it up.
    const std::string Smallest = ReferenceFixed(std::numeric_limits<long double>::denorm_min(), 16445);
    // The value is about 3.6e-4951, so 4950 zeros precede its first digit: 2 + 4950 + 3 characters
    // make 4955.
    EXPECT_EQ(Smallest.substr(0, 4955), "0." + std::string(4950, '0') + "364");
    EXPECT_EQ(Smallest.back(), '5');
}

TEST(IsNearestExtended, AcceptsTheNearestValueAndNoNeighbour)
{
    const long double Max = std::numeric_limits<long double>::max();
    const long double Smallest = std::numeric_limits<long double>::denorm_min();
    const long double Infinity = std::numeric_limits<long double>::infinity();
    // Below 1 the values are 2^-64 apart, about 5.4e-20, and above it twice that. So 1 - 3e-20 is
    // nearer to 1 - 2^-64 than to 1. The text for 1 + 2^-64 lies halfway to the next value and
    // goes to 1, whose significand is even.
    const struct {
        const char *Text;
        long double Nearest;
    } Cases[] = {
        {"0", 0.0L},
        {"-0.0", -0.0L},
        {"120.5", 120.5L},
        {"-20", -20.0L},
        {"0.1", 0.1L},
        {"1e-60", 1e-60L},
        {"12345.67", 12345.67L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {"+1.5e+2", 150.0L},
        {"1", 1.0L}, // a power of two: the value below is closer
        {"0.99999999999999999997", 1.0L - std::ldexp(1.0L, -64)},
        {"1.18973149535723176502e4932", Max},
        {"1.18973149535723176505e4932", Max}, // below the halfway point to 2^16384
        {"1.2e4932", Infinity},
        {"-1e5000", -Infinity},
        {"3.6e-4951", Smallest},
        {"1.83e-4951", Smallest}, // just above half the smallest subnormal
        {"1.8e-4951", 0.0L},
        {"-1e-6000", -0.0L},
        {"1e-99999999999999999999", 0.0L},
        {"3.3621031431120935063e-4932", std::numeric_limits<long double>::min()},
        {"1.0000000000000000000542101086242752217003726400434970855712890625", 1.0L}, // a tie, to even
        {"1.00000000000000000005421010862427522170037264004349708557128906251", 1.0L + std::ldexp(1.0L, -63)},
        {"1.0000000000000000001626303258728256651011179201304912567138671875",
         1.0L + std::ldexp(2.0L, -63)}, // a tie, up to even
    };
    for (const auto &Case : Cases) {
        EXPECT_TRUE(IsNearestExtended(Case.Text, Case.Nearest)) << Case.Text;
        // Rejecting the value one step away on either side catches a check that accepts too much.
        // The upper neighbour of Max is infinity and the lower one of infinity is Max, so the
        // overflow limit is tried from both sides.
        for (const long double Neighbour :
             {std::nextafter(Case.Nearest, -Infinity), std::nextafter(Case.Nearest, Infinity)}) {
            if (Neighbour != Case.Nearest) { // infinity has no neighbour beyond it
                EXPECT_FALSE(IsNearestExtended(Case.Text, Neighbour)) << Case.Text;
            }
        }
    }
    // The neighbours of a zero are subnormals, so the loop does not try the zero of the other
    // sign. The two compare equal with ==, and only a check of the sign itself tells them apart.
    EXPECT_FALSE(IsNearestExtended("0", -0.0L));
    EXPECT_FALSE(IsNearestExtended("-1e-6000", 0.0L));
    EXPECT_FALSE(IsNearestExtended("1e5000", Max));
}

TEST(ReferenceNumberText, TakesTheNumberOutOfWhatStrToFloatReads)
{
    // An accepted number comes out in one form: a point for the separator, added even where the
    // text has none, no plus before the number, and a small e. White space and one currency sign
    // may stand at either end, but not between the sign and the digits.
    const struct {
        const char *Text;
        // A string, since a separator such as ٫ takes more than one byte in UTF-8.
        const char *Separator;
        // Empty when the text is refused as a whole, even if it begins with a good number, as 5 5
        // and 1e5e5 do.
        std::optional<std::string> Number;
    } Cases[] = {
        {"120,5", ",", "120.5"},
        {"+7", ",", "7."},
        {"-,5e+3", ",", "-.5e+3"},
        {"5,E-2", ",", "5.e-2"},
        {" \t\u00A0 12,50 \u20AC\r\n", ",", "12.50"},
        {"\u20AC\u202F-12.5", ".", "-12.5"},
        {"\u2009\u20AC12", ",", "12."},
        {"12\u20AC", ".", "12."},
        {"12٫5", "٫", "12.5"},
        {"", ",", std::nullopt},
        {" ", ",", std::nullopt},
        {"\u20AC", ",", std::nullopt},
        {"\u20AC5\u20AC", ",", std::nullopt},
        {"5\u20AC\u20AC", ",", std::nullopt},
        {"-\u20AC5", ",", std::nullopt},
        {"- 5", ",", std::nullopt},
        {"5 5", ",", std::nullopt},
        {",", ",", std::nullopt},
        {"1,5", ".", std::nullopt},
        {"1,2,3", ",", std::nullopt},
        {"--5", ",", std::nullopt},
        {"+-5", ",", std::nullopt},
        {"1e", ",", std::nullopt},
        {"1e+", ",", std::nullopt},
        {"1e5e5", ",", std::nullopt},
        {"e5", ",", std::nullopt},
        {"1E-+5", ",", std::nullopt},
        {"x", ",", std::nullopt},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(ReferenceNumberText(Case.Text, Case.Separator), Case.Number) << Case.Text;
}

} // namespace
