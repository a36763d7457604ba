/*
 * Builds the German messages for refused number texts, quoting the text through QuoteForMessage,
 * and throws each as its own exception type.
 */
#include "NumberErrors.h"

#include "Exception.h"
#include "QuoteForMessage.h"

void RaiseNotANumber(const AnsiString &Text, const AnsiString &Separator)
{
    throw EConvertError(QuoteForMessage(Text) + " ist keine gültige Zahl. Bitte einen Betrag wie 120" + Separator +
                        "50 eingeben.");
}

void RaiseTooLarge(const AnsiString &Text) { throw EOverflow(QuoteForMessage(Text) + " ist zu groß."); }
