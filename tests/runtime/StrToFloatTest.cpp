#include "runtime/StrToFloat.h"
#include "runtime/Exception.h"
#include "runtime/QuoteForMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>

namespace {

const TFormatSettings Point{"."};
const TFormatSettings Comma{","};

struct TAccepted {
    const char *Text;
    long double Expected;
};

void PrintTo(const TAccepted &Case, std::ostream *Out) { *Out << Case.Text; }

class StrToFloatAccepts : public ::testing::TestWithParam<TAccepted> {};

TEST_P(StrToFloatAccepts, ReadsTheNumber)
{
    EXPECT_EQ(StrToFloat(GetParam().Text, Comma), GetParam().Expected) << GetParam().Text;
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Notations, StrToFloatAccepts, ::testing::Values(
    TAccepted{"120,5", 120.5L},
    TAccepted{"0", 0.0L},
    TAccepted{"-20", -20.0L},
    TAccepted{"+7", 7.0L},
    TAccepted{"  \t12,25 \t", 12.25L},
    TAccepted{"5,", 5.0L},
    TAccepted{",5", 0.5L},
    TAccepted{"1,5e2", 150.0L},
    TAccepted{"25E-1", 2.5L},
    TAccepted{"1e+0003", 1000.0L},
    TAccepted{"007,50", 7.5L},
    TAccepted{"0,1", 0.1L},
    TAccepted{"1e-99999999999999999999", 0.0L},
    // What a paste brings around a number: no-break, thin and narrow no-break spaces, line breaks.
    TAccepted{"\u00A0120,5\u00A0", 120.5L},
    TAccepted{"\u2009120,5\u202F", 120.5L},
    TAccepted{"120,5\r\n", 120.5L},
    TAccepted{"\n\t\u202F-7\u2009\u00A0\n", -7.0L},
    // One euro sign before or after the number, with blanks or without, as invoices and
    // spreadsheets write amounts; the sign stays with the digits.
    TAccepted{"12,50 €", 12.5L},
    TAccepted{"12,50€", 12.5L},
    TAccepted{"€ 12,50", 12.5L},
    TAccepted{"€12,50", 12.5L},
    TAccepted{"-12,50 €", -12.5L},
    TAccepted{"€ -12,50", -12.5L},
    TAccepted{"€+7", 7.0L},
    TAccepted{"12,50\u00A0€\r\n", 12.5L},
    TAccepted{"\t€\u202F,5 ", 0.5L},
    TAccepted{"5, €", 5.0L},
    TAccepted{"1,5e2€", 150.0L}));
// clang-format on

class StrToFloatRejects : public ::testing::TestWithParam<const char *> {};

TEST_P(StrToFloatRejects, WithAConversionErrorQuotingTheTextAndSayingWhatIsExpected)
{
    const std::string Text = GetParam();
    try {
        StrToFloat(Text, Comma);
        FAIL() << "accepted \"" << Text << "\"";
    } catch (const EConvertError &E) {
        EXPECT_EQ(E.Message(),
                  QuoteForMessage(Text) + " ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben.");
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(BadTexts, StrToFloatRejects, ::testing::Values(
    "", "   ", "abc", "12a", "1,2,3", "1.5", "1.234,5", "inf", "-inf", "nan", "0x1A", "-", "+", ",",
    "--5", "+-5", "- 5", "5 0", "1e", "1e+", "e5", "١٢", "1,5 x",
    // The blanks of a paste are blanks only around the number: never a thousands separator.
    "1\u00A0234,5", "1\u202F234", "1\u2009234", "12,\u00A05", "-\u00A05", "1e\u20095", "1 234",
    // Nor is the Unicode minus sign a minus.
    "\u22125",
    // A euro sign is taken once, and only around the number: never alone, twice, between the
    // sign and the digits or inside the number; other currency signs and EUR are not taken.
    "€", " € ", "€ \u00A0", "€€12", "12€€", "€ 12 €", "€12€", "12 € €",
    "-€12,50", "- €12,50", "+€7", "1€2", "12,€50", "12€,50", "1€e5", "1e€5", "1e-€5",
    "12,50 €x", "12,50 $", "12,50 EUR", "EUR 12,50", "12,50 \u20A0", "12,50 \xE2\x82", "€\xAC" "12"));
// clang-format on

TEST(StrToFloat, QuotesOnlyTheStartOfALongText)
{
    const std::string Text(5000, 'x');
    try {
        StrToFloat(Text, Comma);
        FAIL();
    } catch (const EConvertError &E) {
        EXPECT_EQ(E.Message(),
                  "„" + std::string(40, 'x') + "…“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben.");
    }
}

TEST(StrToFloat, WritesTheExampleWithTheSettingsSeparator)
{
    const std::pair<const TFormatSettings *, const char *> Cases[] = {{&Comma, "120,50"}, {&Point, "120.50"}};
    for (const auto &[Settings, Example] : Cases) {
        try {
            StrToFloat("1;5", *Settings);
            FAIL();
        } catch (const EConvertError &E) {
            EXPECT_EQ(E.Message(),
                      std::string("„1;5“ ist keine gültige Zahl. Bitte einen Betrag wie ") + Example + " eingeben.");
        }
    }
}

TEST(IsBlankText, HoldsForWhatLooksEmpty)
{
    for (const char *Text : {"", " ", "\t\r\n", "\u00A0\u2009\u202F "})
        EXPECT_TRUE(IsBlankText(Text)) << '"' << Text << '"';
    for (const char *Text : {"0", " x ", "\u200B", "\u2003", " ,", "€", " € "})
        EXPECT_FALSE(IsBlankText(Text)) << '"' << Text << '"';
}

TEST(StrToFloat, RaisesAnOverflowBeyondTheExtendedRange)
{
    for (const std::string Text : {"1e5000", "-1e5000", "1e99999999999999999999", "1.19e4932"}) {
        try {
            StrToFloat(Text, Point);
            FAIL() << "accepted \"" << Text << "\"";
        } catch (const EOverflow &E) {
            EXPECT_EQ(E.Message(), "„" + Text + "“ ist zu groß.");
        }
    }
    // The largest extended value itself is fine.
    EXPECT_EQ(StrToFloat("1.18973149535723176502e4932", Point), std::numeric_limits<long double>::max());
}

TEST(StrToFloat, KeepsSubnormalsOfTheExtendedType)
{
    // Inexact subnormals, whose reading the standard library reports as out of range: the
    // smallest subnormal and a value around 1e-4940 (about 2^-16410, 35 bits of precision).
    const long double Smallest = std::numeric_limits<long double>::denorm_min();
    EXPECT_EQ(StrToFloat("3.6e-4951", Point), Smallest);
    EXPECT_EQ(StrToFloat("-3.6e-4951", Point), -Smallest);
    const long double Around = StrToFloat("1e-4940", Point);
    EXPECT_GT(Around, 0.0L);
    EXPECT_LT(Around, std::numeric_limits<long double>::min());
    EXPECT_NEAR(static_cast<double>(Around / Smallest), 2.7e10, 0.1e10);
    // Below half the smallest subnormal: a zero with the sign of the text.
    EXPECT_EQ(StrToFloat("1e-4952", Point), 0.0L);
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-4952", Point)));
}

TEST(StrToFloat, KeepsTheFullExtendedPrecision)
{
    // 1 + 2^-53 lies between two doubles but is an extended value of its own.
    EXPECT_EQ(StrToFloat("1.00000000000000011102230246251565404236316680908203125", Point),
              1.0L + std::ldexp(1.0L, -53));
}

TEST(StrToFloat, RoundsCorrectlyFromEveryDigit)
{
    // Exactly halfway between the extended values 1 and 1 + 2^-63: a tie goes to the even 1, and
    // a single 1 three thousand digits further down decides for the upper neighbour.
    const std::string Halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(StrToFloat(Halfway, Point), 1.0L);
    EXPECT_EQ(StrToFloat(Halfway + std::string(3000, '0') + "1", Point), 1.0L + std::ldexp(1.0L, -63));
}

TEST(StrToFloat, FollowsAMultiByteSeparator)
{
    const TFormatSettings Arabic{"٫"};
    EXPECT_EQ(StrToFloat("12٫5", Arabic), 12.5L);
    EXPECT_THROW(StrToFloat("12,5", Arabic), EConvertError);
}

// Where the framework shows an error it sees only Exception: each refusal must arrive there as
// its own class, with the message it was raised with, also through std::exception's what().
TEST(StrToFloat, ErrorsArriveAsExceptionsWithTheirClassAndMessage)
{
    const struct {
        const char *Text;
        const std::type_info &Class;
        const char *Message;
    } Cases[] = {{"x", typeid(EConvertError), "„x“ ist keine gültige Zahl. Bitte einen Betrag wie 120.50 eingeben."},
                 {"1e9999", typeid(EOverflow), "„1e9999“ ist zu groß."}};
    for (const auto &Case : Cases) {
        try {
            StrToFloat(Case.Text, Point);
            ADD_FAILURE() << "accepted " << Case.Text;
        } catch (const Exception &E) {
            EXPECT_EQ(typeid(E), Case.Class) << Case.Text;
            EXPECT_EQ(E.Message(), Case.Message);
            EXPECT_STREQ(E.what(), Case.Message);
        }
    }
}

} // namespace
