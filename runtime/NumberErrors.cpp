#include "NumberErrors.h"

#include "Exception.h"
#include "QuoteForMessage.h"

void RaiseNotANumber(const AnsiString &Text)
{
    throw EConvertError(QuoteForMessage(Text) + " ist keine gültige Zahl.");
}

void RaiseTooLarge(const AnsiString &Text)
{
    throw EOverflow(QuoteForMessage(Text) + " ist zu groß.");
}
