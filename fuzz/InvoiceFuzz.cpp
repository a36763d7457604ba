// Every text either raises an error derived from Exception or gives three well-formed amounts.
#include "invoice/invoice.h"
#include "runtime/Exception.h"

#include <cstdint>
#include <cstdlib>
#include <regex>

namespace {

void Check(const AnsiString &Text, const TFormatSettings &Settings, const std::regex &Amount)
{
    try {
        const TInvoiceTexts Texts = CalculateInvoice(Text, Settings);
        for (const AnsiString *Part : {&Texts.Shipping, &Texts.Total, &Texts.Discount})
            if (!std::regex_match(*Part, Amount))
                std::abort();
    } catch (const Exception &) {
        // a clear error is a valid answer
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static const std::regex PointAmount("-?[0-9]+\\.[0-9]{2}");
    static const std::regex CommaAmount("-?[0-9]+,[0-9]{2}");
    const AnsiString Text(reinterpret_cast<const char *>(Data), Size);
    Check(Text, TFormatSettings{"."}, PointAmount);
    Check(Text, TFormatSettings{","}, CommaAmount);
    return 0;
}
