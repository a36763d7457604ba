#include "runtime/QuoteForMessage.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// The user's text between „ and “, and what follows it.
std::string Quoted(const std::string &Inner, const std::string &After = "") { return "„" + Inner + After + "“"; }

std::string Repeated(const std::string &Piece, int Count)
{
    std::string Text;
    for (int I = 0; I < Count; ++I)
        Text += Piece;
    return Text;
}

struct TQuote {
    const char *Name;
    std::string Text;
    std::string Expected;
};

void PrintTo(const TQuote &Case, std::ostream *Out) { *Out << Case.Name; }

class QuoteForMessageShows : public ::testing::TestWithParam<TQuote> {};

TEST_P(QuoteForMessageShows, TheTextAsItShouldRead)
{
    EXPECT_EQ(QuoteForMessage(GetParam().Text), GetParam().Expected);
}

const std::string E = "e\u0301"; // é written with a combining accent

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, QuoteForMessageShows, ::testing::Values(
    TQuote{"plain", "abc", Quoted("abc")},
    TQuote{"empty", "", Quoted("")},
    TQuote{"umlauts and a euro sign", "5 € für Bücher", Quoted("5 € für Bücher")},
    // Right-to-left letters and digits as they are, without marks that some fonts draw as boxes.
    TQuote{"Hebrew", "שלום", Quoted("שלום")},
    TQuote{"Arabic letter among digits", "12ب", Quoted("12ب")},
    TQuote{"Arabic-Indic digits", "١٢", Quoted("١٢")},
    TQuote{"Persian digits", "۱۲", Quoted("۱۲")},
    // Direction controls are shown, not obeyed.
    TQuote{"right-to-left override", "\u202E5,021", Quoted("[U+202E]5,021")},
    TQuote{"isolates and marks", "\u2066\u2067\u2068\u2069\u200E\u200F\u202A1",
           Quoted("[U+2066][U+2067][U+2068][U+2069][U+200E][U+200F][U+202A]1")},
    TQuote{"Arabic number sign", "\u06005", Quoted("[U+0600]5")},
    TQuote{"override inside Hebrew", "\u202Eשלום", Quoted("[U+202E]שלום")},
    // Invisible characters, which would make a refused text look valid.
    TQuote{"zero-width space", "120,5\u200B", Quoted("120,5[U+200B]")},
    TQuote{"byte order mark and soft hyphen", "\uFEFF1\u00AD2", Quoted("[U+FEFF]1[U+00AD]2")},
    TQuote{"zero-width joiner", "a\u200Db", Quoted("a[U+200D]b")},
    TQuote{"tab and line breaks", "1\t2\r\n3\n4\r5", Quoted("1[Tab]2[Zeilenumbruch]3[Zeilenumbruch]4[Zeilenumbruch]5")},
    TQuote{"line and paragraph separators", "1\u20282\u20293", Quoted("1[U+2028]2[U+2029]3")},
    TQuote{"other C0 controls and DEL", std::string("\0\x1B\x1F\x7F", 4), Quoted("[U+0000][U+001B][U+001F][U+007F]")},
    TQuote{"C1 controls", "\u0085\u009F", Quoted("[U+0085][U+009F]")},
    TQuote{"noncharacters", "\uFDD0\uFFFE\U0010FFFF", Quoted("[U+FDD0][U+FFFE][U+10FFFF]")},
    // Bytes that are not UTF-8 never reach the message as they are.
    TQuote{"lone lead byte", "\xC2" "5", Quoted("\uFFFD5")},
    TQuote{"lone continuation byte", "5\xA0", Quoted("5\uFFFD")},
    TQuote{"overlong form", "\xC0\xAF", Quoted("\uFFFD\uFFFD")},
    TQuote{"surrogate", "\xED\xA0\x80", Quoted("\uFFFD\uFFFD\uFFFD")},
    TQuote{"beyond U+10FFFF", "\xF4\x90\x80\x80", Quoted("\uFFFD\uFFFD\uFFFD\uFFFD")},
    TQuote{"truncated at the end", "1\xE2\x82", Quoted("1\uFFFD\uFFFD")},
    // Each byte of an ill-formed sequence stands for itself: never for the character it imitates.
    TQuote{"overlong slash in three bytes", "\xE0\x80\xAF", Quoted("\uFFFD\uFFFD\uFFFD")},
    TQuote{"overlong euro sign in four bytes", "\xF0\x82\x82\xAC", Quoted("\uFFFD\uFFFD\uFFFD\uFFFD")},
    TQuote{"overlong line break", "\xC0\x8A", Quoted("\uFFFD\uFFFD")},
    TQuote{"low surrogate", "\xED\xBF\xBF", Quoted("\uFFFD\uFFFD\uFFFD")},
    TQuote{"lead bytes that start nothing", "\xF5\x80\x80\x80\xF8\xFF", Quoted("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")},
    TQuote{"truncated before a digit", "\xE2\x82" "5", Quoted("\uFFFD\uFFFD5")},
    TQuote{"truncated emoji before a letter", "\xF0\x9F\x98x", Quoted("\uFFFD\uFFFD\uFFFDx")},
    TQuote{"continuations after a whole character", "€\x82\xAC", Quoted("€\uFFFD\uFFFD")},
    // The first and last character of each length, and the forms just past them.
    TQuote{"smallest two-byte character", "\xC2\x80", Quoted("[U+0080]")},
    TQuote{"largest two-byte character", "\xDF\xBF", Quoted("\u07FF")},
    TQuote{"smallest three-byte character", "\xE0\xA0\x80", Quoted("\u0800")},
    TQuote{"overlong three-byte form", "\xE0\x9F\xBF", Quoted("\uFFFD\uFFFD\uFFFD")},
    TQuote{"first character after the surrogates", "\xEE\x80\x80", Quoted("\uE000")},
    TQuote{"smallest four-byte character", "\xF0\x90\x80\x80", Quoted("\U00010000")},
    TQuote{"overlong four-byte form", "\xF0\x8F\xBF\xBF", Quoted("\uFFFD\uFFFD\uFFFD\uFFFD")},
    // Forty characters, not bytes; a bracket and a CR LF count as one.
    TQuote{"forty ASCII", std::string(40, 'x'), Quoted(std::string(40, 'x'))},
    TQuote{"forty-one ASCII", std::string(41, 'x'), Quoted(std::string(40, 'x'), "…")},
    TQuote{"umlauts", Repeated("ä", 41), Quoted(Repeated("ä", 40), "…")},
    TQuote{"forty tabs", std::string(40, '\t'), Quoted(Repeated("[Tab]", 40))},
    TQuote{"forty-one tabs", std::string(41, '\t'), Quoted(Repeated("[Tab]", 40), "…")},
    TQuote{"forty Windows line breaks", Repeated("\r\n", 40), Quoted(Repeated("[Zeilenumbruch]", 40))},
    TQuote{"a CR LF split by the cut", std::string(39, 'x') + "\r\n", Quoted(std::string(39, 'x') + "[Zeilenumbruch]")},
    TQuote{"forty zero-width spaces and one more", Repeated("\u200B", 41), Quoted(Repeated("[U+200B]", 40), "…")},
    TQuote{"right-to-left only after the cut", std::string(41, 'x') + "ש", Quoted(std::string(40, 'x'), "…")},
    TQuote{"emoji", Repeated("😀", 40), Quoted(Repeated("😀", 40))},
    TQuote{"more emoji", Repeated("😀", 50), Quoted(Repeated("😀", 40), "…")},
    // Never between a letter and its marks: the whole é goes when its accent would be cut off.
    TQuote{"combining accent at the cut", std::string(39, 'x') + Repeated(E, 3), Quoted(std::string(39, 'x'), "…")},
    TQuote{"combining accent before the cut", std::string(38, 'x') + Repeated(E, 3), Quoted(std::string(38, 'x') + E, "…")},
    TQuote{"skin-tone modifier", std::string(39, 'x') + "👍🏽", Quoted(std::string(39, 'x'), "…")},
    TQuote{"variation selector", std::string(39, 'x') + "\u2764\uFE0F", Quoted(std::string(39, 'x'), "…")},
    TQuote{"nothing but marks", Repeated("\u0301", 45), Quoted(Repeated("\u0301", 40), "…")}));
// clang-format on

// The quote of one character, as the table above shows each kind: itself, or in brackets.
bool ShowsOneCharacter(const std::string &Quote, char32_t Code, const std::string &Text)
{
    char Name[16];
    std::snprintf(Name, sizeof Name, "[U+%04X]", static_cast<unsigned>(Code));
    const std::string Bracket = Code == '\t' ? "[Tab]" : Code == '\n' || Code == '\r' ? "[Zeilenumbruch]" : Name;
    return Quote == Quoted(Text) || Quote == Quoted(Bracket);
}

TEST(QuoteForMessage, ShowsEveryWellFormedCharacter)
{
    int Failures = 0;
    for (char32_t Code = 0; Code <= 0x10FFFF && Failures < 5; ++Code) {
        if (Code >= 0xD800 && Code <= 0xDFFF)
            continue; // surrogates have no UTF-8 form
        std::string Text;
        AppendUtf8(Text, Code);
        const std::string Quote = QuoteForMessage(Text);
        if (!ShowsOneCharacter(Quote, Code, Text)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(Code) << " is quoted as " << Quote;
            ++Failures;
        }
    }
}

// Every value written in more bytes than it needs, every surrogate and every value above
// U+10FFFF that four bytes can hold: one U+FFFD for each byte.
TEST(QuoteForMessage, ShowsNoOverlongFormSurrogateOrValueBeyondUnicode)
{
    // The lead byte of each length, then six bits in each continuation byte.
    const auto Bytes = [](char32_t Code, int Length) {
        constexpr unsigned Leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
        std::string Text(1, static_cast<char>(Leads[Length] | (Code >> (6 * (Length - 1)))));
        for (int I = Length - 2; I >= 0; --I)
            Text += static_cast<char>(0x80 | ((Code >> (6 * I)) & 0x3F));
        return Text;
    };
    const struct {
        int Length;
        char32_t From, To;
    } Ranges[] = {{2, 0, 0x7F}, {3, 0, 0x7FF}, {3, 0xD800, 0xDFFF}, {4, 0, 0xFFFF}, {4, 0x110000, 0x1FFFFF}};
    int Failures = 0;
    for (const auto &Range : Ranges) {
        std::string Expected;
        for (int I = 0; I < Range.Length; ++I)
            Expected += "\uFFFD";
        Expected = Quoted(Expected);
        for (char32_t Code = Range.From; Code <= Range.To && Failures < 5; ++Code) {
            const std::string Text = Bytes(Code, Range.Length);
            if (QuoteForMessage(Text) != Expected) {
                ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(Code) << " in " << Range.Length
                              << " bytes is quoted as " << QuoteForMessage(Text);
                ++Failures;
            }
        }
    }
}

// Each block of marks that cling to the letter before them, by its first and last code point.
TEST(QuoteForMessage, NeverCutsALetterFromAMarkOfAnyBlock)
{
    for (const char32_t Mark : {0x0300, 0x036F, 0x1AB0, 0x1AFF, 0x1DC0, 0x1DFF, 0x20D0, 0x20FF, 0xFE00, 0xFE0F, 0xFE20,
                                0xFE2F, 0x1F3FB, 0x1F3FF}) {
        std::string Text = std::string(39, 'x') + "e";
        AppendUtf8(Text, Mark);
        EXPECT_EQ(QuoteForMessage(Text), Quoted(std::string(39, 'x'), "…"))
            << std::hex << "U+" << static_cast<unsigned>(Mark);
    }
}

// The letters and signs right after those blocks are characters of their own, cut like any other.
TEST(QuoteForMessage, CutsBeforeACharacterRightAfterABlockOfMarks)
{
    for (const char32_t Next : {0x0370, 0x1E00, 0x2100, 0xFE10, 0xFE30, 0x1F400}) {
        std::string Text = std::string(39, 'x') + "e";
        AppendUtf8(Text, Next);
        EXPECT_EQ(QuoteForMessage(Text), Quoted(std::string(39, 'x') + "e", "…"))
            << std::hex << "U+" << static_cast<unsigned>(Next);
    }
}

TEST(QuoteForMessage, ReadsOnlyTheStartOfAHugeText)
{
    const std::string Text = std::string(1 << 20, '0') + "\xFF";
    EXPECT_EQ(QuoteForMessage(Text), Quoted(std::string(40, '0'), "…"));
}

} // namespace
