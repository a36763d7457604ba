#include "StrToFloat.h"

#include "Ascii.h"
#include "ExtendedFromText.h"
#include "NumberErrors.h"

#include <string_view>

namespace {

// The length of the blank that starts Text at Pos, or 0. Besides space and tab, what a paste
// from a web page, a PDF or a spreadsheet brings: no-break space U+00A0, thin space U+2009,
// narrow no-break space U+202F, and line breaks.
std::size_t BlankAt(std::string_view Text, std::size_t Pos)
{
    const char C = Text[Pos];
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n')
        return 1;
    for (std::string_view Blank : {"\u00A0", "\u2009", "\u202F"})
        if (Text.substr(Pos, Blank.size()) == Blank)
            return Blank.size();
    return 0;
}

// The euro sign, which a paste from an invoice or a spreadsheet brings before or after an amount.
constexpr std::string_view EuroSign = "\u20AC";

// The number as the platform's parse reads it, written into a buffer longer than the text.
struct TAsciiNumber {
    char *Text;
    std::size_t Length = 0;

    void operator+=(char C) { Text[Length++] = C; }
};

// Checks the grammar and rewrites the number with a point. Returns false for anything else.
bool Scan(std::string_view Text, std::string_view Separator, TAsciiNumber &Out)
{
    std::size_t Pos = 0;
    const std::size_t End = Text.size();
    auto Peek = [&](char C) { return Pos < End && Text[Pos] == C; };
    auto SkipBlanks = [&] {
        while (Pos < End)
            if (const std::size_t Blank = BlankAt(Text, Pos))
                Pos += Blank;
            else
                break;
    };
    // One euro sign in all, before the sign or after the number, with blanks on either side.
    bool Euro = false;
    auto SkipEuroAndBlanks = [&] {
        if (!Euro && Text.substr(Pos, EuroSign.size()) == EuroSign) {
            Euro = true;
            Pos += EuroSign.size();
            SkipBlanks();
        }
    };
    auto CopyDigits = [&] {
        const std::size_t Start = Pos;
        for (; Pos < End && IsAsciiDigit(Text[Pos]); ++Pos)
            Out += Text[Pos];
        return Pos - Start;
    };

    SkipBlanks();
    SkipEuroAndBlanks();
    if (Peek('-'))
        Out += Text[Pos++];
    else if (Peek('+'))
        ++Pos;

    std::size_t Digits = CopyDigits();
    if (!Separator.empty() && Text.substr(Pos, Separator.size()) == Separator) {
        Pos += Separator.size();
        Out += '.';
        Digits += CopyDigits();
    }
    if (Digits == 0)
        return false;

    if (Peek('e') || Peek('E')) {
        Out += 'e';
        ++Pos;
        if (Peek('-') || Peek('+'))
            Out += Text[Pos++];
        if (CopyDigits() == 0)
            return false;
    }

    SkipBlanks();
    SkipEuroAndBlanks();
    return Pos == End;
}

} // namespace

long double StrToFloat(const AnsiString &Text, const TFormatSettings &Settings)
{
    // The rewritten number and its closing NUL are never longer than the text and one byte;
    // typed values fit on the stack.
    char Small[64];
    std::string Large(Text.size() >= sizeof Small ? Text.size() + 1 : 0, '\0');
    TAsciiNumber Number{Large.empty() ? Small : Large.data()};
    if (!Scan(Text, Settings.DecimalSeparator, Number))
        RaiseNotANumber(Text, Settings.DecimalSeparator);
    Number.Text[Number.Length] = '\0';

    const std::optional<long double> Value = ExtendedFromText({Number.Text, Number.Length});
    if (!Value)
        RaiseTooLarge(Text);
    return *Value;
}

bool IsBlankText(const AnsiString &Text)
{
    std::size_t Pos = 0;
    while (Pos < Text.size())
        if (const std::size_t Blank = BlankAt(Text, Pos))
            Pos += Blank;
        else
            return false;
    return true;
}
