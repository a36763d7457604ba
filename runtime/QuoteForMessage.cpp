#include "QuoteForMessage.h"

#include "UnicodeClasses.h"
#include "Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t QuotedCharacters = 40;
constexpr char32_t ReplacementCharacter = 0xFFFD;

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

// What a character looks like in the message. Characters that no font shows as themselves, or
// that would change the line or its direction, are written in ASCII brackets, which every font has.
void AppendVisible(AnsiString &Out, char32_t Code)
{
    if (Code == '\t') {
        Out += "[Tab]";
    } else if (Code == '\n' || Code == '\r') {
        Out += "[Zeilenumbruch]";
    } else if (IsShownAsCode(Code)) {
        char Name[16];
        std::snprintf(Name, sizeof Name, "[U+%04X]", static_cast<unsigned>(Code));
        Out += Name;
    } else {
        AppendUtf8(Out, Code);
    }
}

// Characters that belong to the one before them: combining marks, variation selectors and emoji
// skin-tone modifiers. A cut before one would split a letter. (A zero-width joiner is shown in
// brackets, so it joins nothing.)
bool ClingsToPrevious(char32_t Code)
{
    return (Code >= 0x0300 && Code <= 0x036F) || (Code >= 0x1AB0 && Code <= 0x1AFF) ||
           (Code >= 0x1DC0 && Code <= 0x1DFF) || (Code >= 0x20D0 && Code <= 0x20FF) ||
           (Code >= 0xFE20 && Code <= 0xFE2F) || (Code >= 0xFE00 && Code <= 0xFE0F) ||
           (Code >= 0x1F3FB && Code <= 0x1F3FF);
}

} // namespace

AnsiString QuoteForMessage(const AnsiString &Text)
{
    // One character more than is quoted tells whether the text goes on; the rest is never read,
    // so a megabyte of paste costs no more than a word.
    std::vector<char32_t> Characters;
    std::size_t Pos = 0;
    while (Pos < Text.size() && Characters.size() <= QuotedCharacters) {
        const char32_t Code = NextCharacter(Text, Pos);
        if (Code == '\n' && !Characters.empty() && Characters.back() == '\r')
            Characters.back() = '\n'; // CR LF, Windows' line break, is one break
        else
            Characters.push_back(Code);
    }
    const bool Shortened = Characters.size() > QuotedCharacters;

    std::size_t Cut = Characters.size();
    if (Shortened) {
        // Back off to a letter's start; a text of nothing but marks is cut where it must be.
        Cut = QuotedCharacters;
        while (Cut > 0 && ClingsToPrevious(Characters[Cut]))
            --Cut;
        if (Cut == 0)
            Cut = QuotedCharacters;
    }

    // No direction marks around right-to-left text, as no mark is invisible everywhere: Wine's
    // default fonts draw each one as an empty box or a gap, and Windows 7 knows no isolates. The
    // error boxes lay the message out left to right instead (Platform::ShowErrorBox), in which the
    // quote's right-to-left letters, with the digits after them, still read right to left between
    // „ and “, and the sentence around keeps its order. (Latin digits or letters before them stay
    // on their left, in the sentence's order.)
    AnsiString Quoted = "„";
    for (char32_t Code : std::span(Characters).first(Cut))
        AppendVisible(Quoted, Code);
    Quoted += Shortened ? "…“" : "“";
    return Quoted;
}
