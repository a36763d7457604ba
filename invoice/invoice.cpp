#include "invoice.h"

#include "runtime/Exception.h"
#include "runtime/NumberText.h"

#include <cmath>

namespace {

constexpr float FreeShippingThreshold = 50.0f;
constexpr float ShippingCharge = 3.5f;
constexpr double DiscountRate = 0.015;
constexpr float DiscountThreshold = 100.0f;
const AnsiString AmountPattern = "0.00";

// Rounds the goods value to single precision. Values that would round to infinity are refused,
// because an infinite goods value has no meaningful invoice.
float NarrowGoodsValue(long double Value, const AnsiString &Text)
{
    // 2^128 - 2^103, halfway between the largest float and 2^128: from here on, rounding gives infinity.
    constexpr long double OverflowBoundary = 0x1.ffffffp+127L;
    if (std::fabs(Value) >= OverflowBoundary)
        throw EOverflow("Der Warenwert " + QuoteForMessage(Text) + " ist zu groß.");
    return static_cast<float>(Value);
}

} // namespace

TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText, const TFormatSettings &Settings)
{
    const float GoodsValue = NarrowGoodsValue(StrToFloat(GoodsValueText, Settings), GoodsValueText);

    const float Shipping = GoodsValue > FreeShippingThreshold ? 0.0f : ShippingCharge;
    const float Discount = static_cast<float>(static_cast<double>(GoodsValue) * DiscountRate);
    const float Total = GoodsValue > DiscountThreshold
                            ? static_cast<float>(static_cast<double>(GoodsValue) - Discount + Shipping)
                            : static_cast<float>(static_cast<double>(GoodsValue) + Shipping);

    return {FormatFloat(AmountPattern, Shipping, Settings), FormatFloat(AmountPattern, Total, Settings),
            FormatFloat(AmountPattern, Discount, Settings)};
}

TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText)
{
    return CalculateInvoice(GoodsValueText, FormatSettings);
}
