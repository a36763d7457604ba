#include "QuoteForMessage.h"

#include "Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t QuotedCharacters = 40;
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t ZeroWidthJoiner = 0x200D;

// Decodes the character at Pos and moves Pos past it. A byte that does not start a well-formed
// sequence (overlong forms, surrogates and values beyond U+10FFFF included) becomes U+FFFD on its own.
char32_t NextCharacter(std::string_view Text, std::size_t &Pos)
{
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    std::size_t Length = 0;
    char32_t Code = 0;
    char32_t Smallest = 0;
    if (Lead < 0x80) {
        ++Pos;
        return Lead;
    } else if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2, Code = Lead & 0x1F, Smallest = 0x80;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3, Code = Lead & 0x0F, Smallest = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4, Code = Lead & 0x07, Smallest = 0x10000;
    }
    if (Length == 0 || Pos + Length > Text.size()) {
        ++Pos;
        return ReplacementCharacter;
    }
    for (std::size_t I = 1; I < Length; ++I) {
        const auto Continuation = static_cast<unsigned char>(Text[Pos + I]);
        if ((Continuation & 0xC0) != 0x80) {
            ++Pos;
            return ReplacementCharacter;
        }
        Code = (Code << 6) | (Continuation & 0x3F);
    }
    if (Code < Smallest || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
        ++Pos;
        return ReplacementCharacter;
    }
    Pos += Length;
    return Code;
}

// C0 controls and DEL as their pictures from the Control Pictures block (a pasted tab shows as
// ␉, a line break as ␊), so the user sees what is in the box; C1 controls and the direction
// controls, which have no picture, as U+FFFD.
char32_t Visible(char32_t Code)
{
    if (Code < 0x20)
        return 0x2400 + Code;
    if (Code == 0x7F)
        return 0x2421;
    const bool C1 = Code >= 0x80 && Code <= 0x9F;
    const bool Direction = (Code >= 0x202A && Code <= 0x202E) || (Code >= 0x2066 && Code <= 0x2069) ||
                           Code == 0x200E || Code == 0x200F;
    return C1 || Direction ? ReplacementCharacter : Code;
}

// Characters that belong to the one before them: combining marks, the zero-width joiner,
// variation selectors and emoji skin-tone modifiers. A cut before one would split a letter.
bool ClingsToPrevious(char32_t Code)
{
    return (Code >= 0x0300 && Code <= 0x036F) || (Code >= 0x1AB0 && Code <= 0x1AFF) ||
           (Code >= 0x1DC0 && Code <= 0x1DFF) || (Code >= 0x20D0 && Code <= 0x20FF) ||
           (Code >= 0xFE20 && Code <= 0xFE2F) || (Code >= 0xFE00 && Code <= 0xFE0F) ||
           (Code >= 0x1F3FB && Code <= 0x1F3FF) || Code == ZeroWidthJoiner;
}

} // namespace

AnsiString QuoteForMessage(const AnsiString &Text)
{
    // One character more than is quoted tells whether the text goes on; the rest is never read,
    // so a megabyte of paste costs no more than a word.
    std::vector<char32_t> Characters;
    std::size_t Pos = 0;
    while (Pos < Text.size() && Characters.size() <= QuotedCharacters)
        Characters.push_back(NextCharacter(Text, Pos));
    const bool Shortened = Characters.size() > QuotedCharacters;

    std::size_t Cut = Characters.size();
    if (Shortened) {
        // Back off to a letter's start; a text of nothing but marks is cut where it must be.
        Cut = QuotedCharacters;
        while (Cut > 0 && (ClingsToPrevious(Characters[Cut]) || Characters[Cut - 1] == ZeroWidthJoiner))
            --Cut;
        if (Cut == 0)
            Cut = QuotedCharacters;
    }

    AnsiString Quoted = "„\u2068";
    for (std::size_t I = 0; I < Cut; ++I)
        AppendUtf8(Quoted, Visible(Characters[I]));
    Quoted += Shortened ? "\u2069…“" : "\u2069“";
    return Quoted;
}
