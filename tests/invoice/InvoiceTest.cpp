#include "invoice/CalculateInvoice.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// One goods-value text and the shipping, total and discount texts it gives, written with a point.
struct TExample {
    const char *GoodsValue;
    const char *Shipping;
    const char *Total;
    const char *Discount;
};

void PrintTo(const TExample &Example, std::ostream *Out) { *Out << '"' << Example.GoodsValue << '"'; }

std::string WithSeparator(std::string Text, const std::string &Separator)
{
    const auto Point = Text.find('.');
    return Point == std::string::npos ? Text : Text.replace(Point, 1, Separator);
}

// The separator as a string, so that the tests' names show it rather than where it is stored.
class InvoiceExamples : public ::testing::TestWithParam<std::tuple<TExample, std::string>> {};

TEST_P(InvoiceExamples, GiveTheirThreeTexts)
{
    const auto &[Example, Separator] = GetParam();
    const TInvoiceTexts Texts =
        CalculateInvoice(WithSeparator(Example.GoodsValue, Separator), TFormatSettings{Separator});
    EXPECT_EQ(Texts.Shipping, WithSeparator(Example.Shipping, Separator));
    EXPECT_EQ(Texts.Total, WithSeparator(Example.Total, Separator));
    EXPECT_EQ(Texts.Discount, WithSeparator(Example.Discount, Separator));
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rule, InvoiceExamples, ::testing::Combine(::testing::Values(
    TExample{"10", "3.50", "13.50", "0.15"},
    TExample{"50", "3.50", "53.50", "0.75"},           // exactly 50 still pays shipping
    TExample{"50.01", "0.00", "50.01", "0.75"},
    TExample{"50.000001", "3.50", "53.50", "0.75"},    // exactly 50 in single precision
    TExample{"100", "0.00", "100.00", "1.50"},         // discount shown, not deducted
    TExample{"100.01", "0.00", "98.51", "1.50"},
    TExample{"101", "0.00", "99.49", "1.51"},
    TExample{"1", "3.50", "4.50", "0.01"},
    TExample{"5", "3.50", "8.50", "0.08"},
    TExample{"0", "3.50", "3.50", "0.00"},
    TExample{"-20", "3.50", "-16.50", "-0.30"},
    TExample{"12345.67", "0.00", "12160.49", "185.19"},
    TExample{"120.5", "0.00", "118.69", "1.81"},
    TExample{"0.125", "3.50", "3.63", "0.00"},         // total exactly 3.625: the tie goes up
    TExample{"-0.2", "3.50", "3.30", "0.00"},          // discount -0.003 shows no minus sign
    TExample{"1e-60", "3.50", "3.50", "0.00"},         // too small for single precision: zero
    // Totals that are exact half cents in single precision, far above the reach of a step to
    // the neighbouring float.
    TExample{"134405.20", "0.00", "132389.13", "2016.08"},
    TExample{"1234567.89", "0.00", "1216049.38", "18518.52"},
    TExample{"1064548.37", "0.00", "1048580.13", "15968.23"},
    TExample{"-1064548.37", "3.50", "-1064544.88", "-15968.23"}, // -1064544.875, away from zero
    // Halfway between the floats 50 and 50 + 2^-18: the tie goes to the even 50.
    TExample{"50.0000019073486328125", "3.50", "53.50", "0.75"},
    // 2^-55 above that halfway point: only an extended reading keeps it above, so it is free.
    TExample{"50.0000019073486328402555756156289135105907917022705078125", "0.00", "50.00", "0.75"},
    // A hair above halfway is still halfway once read as extended: narrowed, it is 50.
    TExample{"50.000001907348632812500000000000000001", "3.50", "53.50", "0.75"}),
    ::testing::Values(std::string("."), std::string(","))));
// clang-format on

TEST(Invoice, ReadsEveryDigitOfAVeryLongText)
{
    // Halfway between two extended neighbours of the float halfway point above 50: the tie stays
    // on it, narrowing gives 50 with shipping; a 1 after three thousand zeros tips it up and free.
    const std::string Halfway = "50.00000190734863281423472347597680709441192448139190673828125";
    EXPECT_EQ(CalculateInvoice(Halfway, TFormatSettings{"."}).Shipping, "3.50");
    EXPECT_EQ(CalculateInvoice(Halfway + std::string(3000, '0') + "1", TFormatSettings{"."}).Shipping, "0.00");
}

TEST(Invoice, RaisesTheConversionErrorForTextsThatAreNotNumbers)
{
    for (const char *Text : {"", "   ", "abc", "12,5", "1.2.3", "inf", "nan", "0x10", "-", "."})
        EXPECT_THROW(CalculateInvoice(Text, TFormatSettings{"."}), EConvertError) << '"' << Text << '"';
}

TEST(Invoice, RaisesAnOverflowFromHalfwayAboveTheLargestFloatOn)
{
    const TFormatSettings Point{"."};
    // 2^128 - 2^103, exactly halfway between the largest float and 2^128, rounds to infinity.
    const std::string Halfway = "340282356779733661637539395458142568448";
    for (const std::string &Text : std::initializer_list<std::string>{
             Halfway, "-" + Halfway, Halfway + ".0000000000000000000001", "1e39", "-1e39", "3.4028235678e38", "1e5000"})
        EXPECT_THROW(CalculateInvoice(Text, Point), EOverflow) << Text;
    // The largest float, and the extended value right below halfway (2^64 less), which still
    // rounds down to it, are fine with either sign: above 100 the discount comes off, below
    // zero the shipping is too small to change the total.
    const std::string LargestFloat = "340282346638528859811704183484516925440";
    const std::string BelowHalfway = "340282356779733661619092651384433016832";
    for (const std::string &Text : {LargestFloat, BelowHalfway}) {
        EXPECT_EQ(CalculateInvoice(Text, Point).Total, "335178116002493087736154466120380710912.00") << Text;
        EXPECT_EQ(CalculateInvoice("-" + Text, Point).Total, "-" + LargestFloat + ".00") << Text;
    }
}

TEST(Invoice, SaysTooLargeTheSameWayWhateverTheTypeThatOverflows)
{
    // 1e39 overflows only single precision, 1e5000 already the extended type.
    for (const std::string Text : {"1e39", "1e5000"}) {
        try {
            CalculateInvoice(Text, TFormatSettings{"."});
            FAIL() << Text;
        } catch (const EOverflow &E) {
            EXPECT_EQ(E.Message(), "„" + Text + "“ ist zu groß.");
        }
    }
}

TEST(Invoice, AsksForAGoodsValueWhenTheBoxLooksEmptyAndForAnAmountOtherwise)
{
    const struct {
        std::string Text;
        const char *Separator;
        std::string Message;
    } Cases[] = {
        {"", ",", "Bitte einen Warenwert eingeben."},
        {" \t\r\n\u00A0", ".", "Bitte einen Warenwert eingeben."},
        {"120.5", ",", "„120.5“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."},
        {"120,5", ".", "„120,5“ ist keine gültige Zahl. Bitte einen Betrag wie 120.50 eingeben."},
        {"120,5\u200B", ",", "„120,5[U+200B]“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."}};
    for (const auto &Case : Cases) {
        try {
            CalculateInvoice(Case.Text, TFormatSettings{Case.Separator});
            FAIL() << Case.Text;
        } catch (const EConvertError &E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
}

} // namespace
