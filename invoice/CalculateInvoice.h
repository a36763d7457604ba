#pragma once

#include "runtime/AnsiString.h"
#include "runtime/FormatSettings.h"

// The three amount texts of one invoice, in the order the window fills them.
struct TInvoiceTexts {
    AnsiString Shipping;
    AnsiString Total;
    AnsiString Discount;
};

// The invoice rule as the window calls it: reads the goods value, works out shipping, total and
// discount with InvoiceAmounts and formats each with two decimals. Raises EConvertError for a text that is not a
// number (with a sentence of its own, „Bitte einen Warenwert eingeben.“, when it is empty or only
// blanks) and EOverflow for a goods value beyond single precision, before anything is computed.
TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText, const TFormatSettings &Settings);
TInvoiceTexts CalculateInvoice(const AnsiString &GoodsValueText);
