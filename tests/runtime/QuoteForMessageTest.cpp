#include "runtime/QuoteForMessage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The user's text between „\u2068 and \u2069“, and what follows the isolate.
std::string Quoted(const std::string &Inner, const std::string &After = "")
{
    return "„\u2068" + Inner + "\u2069" + After + "“";
}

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

void PrintTo(const TQuote &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class QuoteForMessageShows : public ::testing::TestWithParam<TQuote> {};

TEST_P(QuoteForMessageShows, TheTextAsItShouldRead)
{
    EXPECT_EQ(QuoteForMessage(GetParam().Text), GetParam().Expected);
}

const std::string E = "e\u0301"; // é written with a combining accent

INSTANTIATE_TEST_SUITE_P(Texts, QuoteForMessageShows, ::testing::Values(
    TQuote{"plain", "abc", Quoted("abc")},
    TQuote{"empty", "", Quoted("")},
    // Direction controls inside the isolate would still reorder it: they are shown, not obeyed.
    TQuote{"right-to-left override", "\u202E5,021", Quoted("\uFFFD5,021")},
    TQuote{"isolates and marks", "\u2066\u2067\u2068\u2069\u200E\u200F\u202A1", Quoted(Repeated("\uFFFD", 7) + "1")},
    TQuote{"C0 controls as pictures", std::string("1\t2\r\n\0", 6) + "\x1F", Quoted("1\u24092\u240D\u240A\u2400\u241F")},
    TQuote{"DEL and C1", "\x7F\u0085\u009F", Quoted("\u2421\uFFFD\uFFFD")},
    TQuote{"Arabic stays as typed", "١٢", Quoted("١٢")},
    // Bytes that are not UTF-8 never reach the message as they are.
    TQuote{"lone lead byte", "\xC2" "5", Quoted("\uFFFD5")},
    TQuote{"lone continuation byte", "5\xA0", Quoted("5\uFFFD")},
    TQuote{"overlong form", "\xC0\xAF", Quoted("\uFFFD\uFFFD")},
    TQuote{"surrogate", "\xED\xA0\x80", Quoted("\uFFFD\uFFFD\uFFFD")},
    TQuote{"beyond U+10FFFF", "\xF4\x90\x80\x80", Quoted("\uFFFD\uFFFD\uFFFD\uFFFD")},
    TQuote{"truncated at the end", "1\xE2\x82", Quoted("1\uFFFD\uFFFD")},
    // Forty characters, not bytes.
    TQuote{"forty ASCII", std::string(40, 'x'), Quoted(std::string(40, 'x'))},
    TQuote{"forty-one ASCII", std::string(41, 'x'), Quoted(std::string(40, 'x'), "…")},
    TQuote{"umlauts", Repeated("ä", 41), Quoted(Repeated("ä", 40), "…")},
    TQuote{"emoji", Repeated("😀", 40), Quoted(Repeated("😀", 40))},
    TQuote{"more emoji", Repeated("😀", 50), Quoted(Repeated("😀", 40), "…")},
    // Never between a letter and its marks: the whole é goes when its accent would be cut off.
    TQuote{"combining accent at the cut", std::string(39, 'x') + Repeated(E, 3), Quoted(std::string(39, 'x'), "…")},
    TQuote{"combining accent before the cut", std::string(38, 'x') + Repeated(E, 3), Quoted(std::string(38, 'x') + E, "…")},
    TQuote{"skin-tone modifier", std::string(39, 'x') + "👍🏽", Quoted(std::string(39, 'x'), "…")},
    TQuote{"joined emoji", std::string(38, 'x') + "👩\u200D💻" + "x", Quoted(std::string(38, 'x'), "…")},
    TQuote{"variation selector", std::string(39, 'x') + "\u2764\uFE0F", Quoted(std::string(39, 'x'), "…")},
    TQuote{"nothing but marks", Repeated("\u0301", 45), Quoted(Repeated("\u0301", 40), "…")}));

TEST(QuoteForMessage, ReadsOnlyTheStartOfAHugeText)
{
    const std::string Text = std::string(1 << 20, '0') + "\xFF";
    EXPECT_EQ(QuoteForMessage(Text), Quoted(std::string(40, '0'), "…"));
}

} // namespace
