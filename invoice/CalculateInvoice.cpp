#include "CalculateInvoice.h"

#include "InvoiceRule.h"
#include "runtime/Exception.h"
#include "runtime/FormatFloat.h"
#include "runtime/NumberErrors.h"
#include "runtime/StrToFloat.h"

#include <cmath>

namespace {

const AnsiString AmountPattern = "0.00";

// Rounds the goods value to single precision. Values that would round to infinity are refused,
// because an infinite goods value has no meaningful invoice.
float NarrowGoodsValue(long double Value, const AnsiString &Text)
{
    // 2^128 - 2^103, halfway between the largest float and 2^128: from here on, rounding gives infinity.
    constexpr long double OverflowBoundary = 0x1.ffffffp+127L;
    if (std::fabs(Value) >= OverflowBoundary)
        RaiseTooLarge(Text);
    return static_cast<float>(Value);
}

} // namespace

TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText, const TFormatSettings &Settings)
{
    if (IsBlankText(GoodsValueText))
        throw EConvertError("Bitte einen Warenwert eingeben.");
    const float GoodsValue = NarrowGoodsValue(StrToFloat(GoodsValueText, Settings), GoodsValueText);
    const TInvoiceAmounts Amounts = InvoiceAmounts(GoodsValue);
    return {FormatFloat(AmountPattern, Amounts.Shipping, Settings), FormatFloat(AmountPattern, Amounts.Total, Settings),
            FormatFloat(AmountPattern, Amounts.Discount, Settings)};
}

TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText)
{
    return CalculateInvoice(GoodsValueText, FormatSettings);
}
