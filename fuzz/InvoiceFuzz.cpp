// Every text either raises an error derived from Exception, the same one StrToFloat raises for
// it (a blank text: the request for a goods value), or gives the three amounts that the exact reference formatter gives
// for the rule's values.
#include "ReferenceNumbers.h"
#include "invoice/CalculateInvoice.h"
#include "invoice/InvoiceRule.h"
#include "runtime/Exception.h"
#include "runtime/StrToFloat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// Texts that are already in the reference's notation: a point, no blanks.
bool IsPlainNumber(const AnsiString &Text)
{
    return !Text.empty() && Text.find_first_not_of("0123456789.eE+-") == AnsiString::npos;
}

void Check(const AnsiString &Text, const TFormatSettings &Settings)
{
    long double Value = 0;
    bool Overflow = false;
    try {
        Value = StrToFloat(Text, Settings);
    } catch (const EOverflow &) {
        Overflow = true;
    } catch (const EConvertError &Error) {
        const AnsiString Expected = IsBlankText(Text) ? AnsiString("Bitte einen Warenwert eingeben.") : Error.Message();
        try {
            CalculateInvoice(Text, Settings);
        } catch (const EConvertError &Same) {
            if (Same.Message() == Expected)
                return;
        }
        Fail("not refused as StrToFloat refuses it", Text);
    }
    if (!Overflow && Settings.DecimalSeparator == "." && IsPlainNumber(Text) && !IsNearestExtended(Text, Value))
        Fail("not read as the nearest extended value", Text);

    // Rounding to single precision gives infinity exactly where the rule must refuse the value.
    if (Overflow || std::isinf(static_cast<float>(Value))) {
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
