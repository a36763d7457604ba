#include "NumberText.h"

#include "Exception.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// What the grammar check found: the number in the notation std::from_chars reads (written into a
// buffer at least as long as the text), and a rough decimal magnitude that tells an overflow from
// an underflow when the value is out of range.
struct TScannedNumber {
    char *Ascii;
    std::size_t Length = 0;
    long long Magnitude = 0;

    void operator+=(char C) { Ascii[Length++] = C; }
};

constexpr long long ExponentLimit = 1'000'000'000; // far beyond any representable magnitude

// Checks the grammar and rewrites the number with a point. Returns false for anything else.
bool Scan(std::string_view Text, std::string_view Separator, TScannedNumber &Out)
{
    std::size_t Pos = 0;
    const std::size_t End = Text.size();
    auto Peek = [&](char C) { return Pos < End && Text[Pos] == C; };

    while (Pos < End && IsBlank(Text[Pos]))
        ++Pos;
    if (Peek('-'))
        Out += Text[Pos++];
    else if (Peek('+'))
        ++Pos;

    long long LeadingDigits = 0; // integer digits after leading zeros
    long long FractionZeros = 0; // zeros right after the separator, while the integer part is zero
    bool NonZeroSeen = false;
    std::size_t Digits = 0;
    for (; Pos < End && IsDigit(Text[Pos]); ++Pos, ++Digits) {
        NonZeroSeen = NonZeroSeen || Text[Pos] != '0';
        LeadingDigits += NonZeroSeen ? 1 : 0;
        Out += Text[Pos];
    }
    if (!Separator.empty() && Text.substr(Pos, Separator.size()) == Separator) {
        Pos += Separator.size();
        Out += '.';
        for (; Pos < End && IsDigit(Text[Pos]); ++Pos, ++Digits) {
            if (!NonZeroSeen && Text[Pos] == '0')
                ++FractionZeros;
            NonZeroSeen = NonZeroSeen || Text[Pos] != '0';
            Out += Text[Pos];
        }
    }
    if (Digits == 0)
        return false;

    long long Exponent = 0;
    if (Peek('e') || Peek('E')) {
        Out += 'e';
        ++Pos;
        bool Negative = false;
        if (Peek('-') || Peek('+')) {
            Negative = Text[Pos] == '-';
            Out += Text[Pos++];
        }
        if (!(Pos < End && IsDigit(Text[Pos])))
            return false;
        for (; Pos < End && IsDigit(Text[Pos]); ++Pos) {
            Out += Text[Pos];
            if (Exponent < ExponentLimit)
                Exponent = Exponent * 10 + (Text[Pos] - '0');
        }
        Exponent = Negative ? -Exponent : Exponent;
    }

    while (Pos < End && IsBlank(Text[Pos]))
        ++Pos;
    Out.Magnitude = (LeadingDigits > 0 ? LeadingDigits : -FractionZeros) + Exponent;
    return Pos == End;
}

[[noreturn]] void RaiseNotANumber(const AnsiString &Text)
{
    throw EConvertError(QuoteForMessage(Text) + " ist keine gültige Zahl.");
}

} // namespace

AnsiString QuoteForMessage(const AnsiString &Text)
{
    constexpr std::size_t Limit = 40;
    if (Text.size() <= Limit)
        return "„" + Text + "“";
    std::size_t Cut = Limit;
    while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80)
        --Cut; // never split a UTF-8 sequence
    return "„" + Text.substr(0, Cut) + "…“";
}

long double StrToFloat(const AnsiString &Text, const TFormatSettings &Settings)
{
    // The rewritten number is never longer than the text; typed values fit on the stack.
    char Small[64];
    std::string Large(Text.size() > sizeof Small ? Text.size() : 0, '\0');
    TScannedNumber Number{Large.empty() ? Small : Large.data()};
    if (!Scan(Text, Settings.DecimalSeparator, Number))
        RaiseNotANumber(Text);

    long double Value = 0;
    const char *First = Number.Ascii;
    const char *Last = First + Number.Length;
    const auto [Ptr, Error] = std::from_chars(First, Last, Value);
    if (Error == std::errc::result_out_of_range) {
        if (Number.Magnitude > 0)
            throw EOverflow(QuoteForMessage(Text) + " ist zu groß für eine Zahl.");
        return *First == '-' ? -0.0L : 0.0L;
    }
    if (Error != std::errc() || Ptr != Last)
        RaiseNotANumber(Text); // the grammar check should have caught it; never guess a value
    return Value;
}

long double StrToFloat(const AnsiString &Text)
{
    return StrToFloat(Text, FormatSettings);
}
