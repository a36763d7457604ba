// Every text that the reference grammar refuses raises the conversion error that StrToFloat
// raises for it (a blank text: the request for a goods value), and StrToFloat refuses no other.
// The number in every other text is read as its nearest extended value, and gives the three
// amounts that the exact reference formatter gives for the rule's values, or the overflow error.
#include "invoice/CalculateInvoice.h"
#include "invoice/InvoiceRule.h"
#include "reference/ReferenceNumbers.h"
#include "runtime/Exception.h"
#include "runtime/StrToFloat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Fail(const char *What, const AnsiString &Text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", What, Text.c_str());
    std::abort();
}

// The reference's text of an amount, with the settings' separator.
AnsiString ExpectedAmount(float Amount, const TFormatSettings &Settings)
{
    AnsiString Text = ReferenceFixed(Amount, 2);
    return Text.replace(Text.size() - 3, 1, Settings.DecimalSeparator);
}

void Check(const AnsiString &Text, const TFormatSettings &Settings)
{
    const std::optional<std::string> Number = ReferenceNumberText(Text, Settings.DecimalSeparator);
    long double Value = 0;
    try {
        Value = StrToFloat(Text, Settings);
    } catch (const EOverflow &) {
        // The one answer that stands for an overflow, which the reference says where it begins.
        constexpr long double Infinity = std::numeric_limits<long double>::infinity();
        Value = Number && Number->front() == '-' ? -Infinity : Infinity;
    } catch (const EConvertError &Error) {
        if (Number)
            Fail("a number by the grammar was refused", Text);
        const AnsiString Expected = IsBlankText(Text) ? AnsiString("Bitte einen Warenwert eingeben.") : Error.Message();
        try {
            CalculateInvoice(Text, Settings);
        } catch (const EConvertError &Same) {
            if (Same.Message() == Expected)
                return;
        }
        Fail("not refused as StrToFloat refuses it", Text);
    }
    if (!Number)
        Fail("read, though not a number by the grammar", Text);
    if (!IsNearestExtended(*Number, Value))
        Fail("not read as the nearest extended value", Text);

    // Rounding to single precision gives infinity exactly where the rule must refuse the value.
    if (std::isinf(static_cast<float>(Value))) {
        try {
            CalculateInvoice(Text, Settings);
        } catch (const EOverflow &) {
            return;
        }
        Fail("a goods value beyond single precision was not refused", Text);
    }

    const TInvoiceAmounts Amounts = InvoiceAmounts(static_cast<float>(Value));
    const TInvoiceTexts Texts = CalculateInvoice(Text, Settings);
    if (Texts.Shipping != ExpectedAmount(Amounts.Shipping, Settings) ||
        Texts.Total != ExpectedAmount(Amounts.Total, Settings) ||
        Texts.Discount != ExpectedAmount(Amounts.Discount, Settings))
        Fail("an amount differs from the reference", Text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const AnsiString Text(reinterpret_cast<const char *>(Data), Size);
    Check(Text, TFormatSettings{"."});
    Check(Text, TFormatSettings{","});
    return 0;
}
