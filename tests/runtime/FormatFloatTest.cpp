#include "runtime/FormatFloat.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

const TFormatSettings Point{"."};
const TFormatSettings Comma{","};

struct TFormatted {
    long double Value;
    const char *Pattern;
    const char *Expected;
};

void PrintTo(const TFormatted &Case, std::ostream *Out) { *Out << Case.Value; }

class FormatFloatFormats : public ::testing::TestWithParam<TFormatted> {};

TEST_P(FormatFloatFormats, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(FormatFloat(GetParam().Pattern, GetParam().Value, Comma), GetParam().Expected);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Amounts, FormatFloatFormats, ::testing::Values(
    TFormatted{0.0L, "0.00", "0,00"},
    TFormatted{3.5L, "0.00", "3,50"},
    TFormatted{118.6925L, "0.00", "118,69"},
    TFormatted{0.125L, "0.00", "0,13"},       // exact tie, up
    TFormatted{3.625L, "0.00", "3,63"},       // exact tie that half-even would take down
    TFormatted{-0.125L, "0.00", "-0,13"},     // away from zero on the negative side too
    TFormatted{2.5L, "0", "3"},
    TFormatted{0.5L, "0", "1"},
    TFormatted{-2.5L, "0", "-3"},
    TFormatted{0.25L, "0.0", "0,3"},
    TFormatted{0.015f, "0.00", "0,01"},       // just below the half-cent in single precision
    TFormatted{0.075f, "0.00", "0,08"},       // just above it
    TFormatted{-0.004L, "0.00", "0,00"},      // rounds to zero: no minus sign
    TFormatted{-0.0L, "0.00", "0,00"},
    TFormatted{-0.4L, "0", "0"},
    TFormatted{12160.485f, "0.00", "12160,49"},
    TFormatted{1e20L, "0.00", "100000000000000000000,00"},
    // Ties whose float neighbours lie more than half a cent away: rounding must not step there.
    TFormatted{132389.125f, "0.00", "132389,13"},
    TFormatted{1216049.375f, "0.00", "1216049,38"},
    TFormatted{1048580.125f, "0.00", "1048580,13"},
    TFormatted{-1048580.125f, "0.00", "-1048580,13"},
    TFormatted{2097151.875f, "0.00", "2097151,88"},
    TFormatted{16777215.5f, "0", "16777216"},
    TFormatted{999.995f, "0.00", "999,99"},          // no tie in binary: stored just below
    TFormatted{9.5L, "0", "10"},                      // carries that add a digit
    TFormatted{-999.5L, "0", "-1000"},
    TFormatted{-99.875L, "0.00", "-99,88"},
    TFormatted{0x1p49 + 0.125, "0.00", "562949953421312,13"},          // a double tie beyond 2^46
    TFormatted{0x1p45 + 0.5, "0", "35184372088833"},
    TFormatted{0x1p60L + 0.125L, "0.00", "1152921504606846976,13"},    // an extended tie beyond 2^58
    TFormatted{0x1p62L + 0.5L, "0", "4611686018427387905"}));
// clang-format on

TEST(FormatFloat, HandlesTheLargestValuesWithoutLosingDigits)
{
    for (const std::size_t Decimals : {2u, 100u}) {
        const AnsiString Pattern = "0." + AnsiString(Decimals, '0');
        const AnsiString Text = FormatFloat(Pattern, std::numeric_limits<long double>::max(), Point);
        EXPECT_EQ(Text.size(), 4933u + 1u + Decimals);
        EXPECT_EQ(Text.substr(0, 6), "118973");
        EXPECT_EQ(Text.substr(Text.size() - Decimals - 1), Pattern.substr(1));
    }
}

TEST(FormatFloat, ShowsNonFiniteValuesByName)
{
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<float>::infinity(), Point), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<float>::infinity(), Point), "-INF");
    EXPECT_EQ(FormatFloat("0.00", std::nanf(""), Point), "NAN");
}

TEST(FormatFloat, UsesAMultiByteSeparator) { EXPECT_EQ(FormatFloat("0.00", 1.5L, TFormatSettings{"٫"}), "1٫50"); }

TEST(FormatFloat, RefusesPatternsItDoesNotSupport)
{
    for (const char *Pattern : {"", "0.", "#.##", "0,00", "00.00", "0.0#", "0.#0", "0.00e+0", ".00"}) {
        try {
            FormatFloat(Pattern, 1.0L, Point);
            FAIL() << "accepted pattern \"" << Pattern << "\"";
        } catch (const Exception &E) {
            EXPECT_NE(E.Message().find("wird nicht unterstützt"), AnsiString::npos);
        }
    }
}

} // namespace
