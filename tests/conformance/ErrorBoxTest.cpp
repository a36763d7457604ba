// The error box on every backend: its message reads left to right whatever letter it starts with,
// a quote of right-to-left text reads right to left between „ and “, and nothing that the program
// adds to the user's text is drawn as an empty box. Read from how the real box draws it.
#include "ConformanceFixture.h"

#include "framework/Platform.h"
#include "runtime/QuoteForMessage.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TDrawCase {
    const char *Name;
    AnsiString Text;  // what the user entered
    AnsiString Drawn; // its quote as it stands on the screen, from left to right
};

void PrintTo(const TDrawCase &Case, std::ostream *Out) { *Out << Case.Name; }

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> CharactersOf(const AnsiString &Text)
{
    std::vector<std::string> Characters;
    for (const char Byte : Text)
        if ((static_cast<unsigned char>(Byte) & 0xC0) == 0x80 && !Characters.empty())
            Characters.back() += Byte;
        else
            Characters.emplace_back(1, Byte);
    return Characters;
}

class ConformanceErrorBox : public Conformance, public ::testing::WithParamInterface<TDrawCase> {};

TEST_P(ConformanceErrorBox, DrawsTheSentenceLeftToRightAndTheQuoteInItsOwnOrder)
{
    const AnsiString Sentence = " ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben.";
    Driver::TModalWatch Watch;
    const std::optional<Driver::TDrawnMessage> Drawn = Watch.DrawingOfBoxOpenedBy(
        [&] { Platform::ShowErrorBox("Zahlsumme", QuoteForMessage(GetParam().Text) + Sentence, &Form.Handle()); });
    ASSERT_TRUE(Drawn.has_value());
    // Wherever the box wraps the message: a line break for a space.
    AnsiString LeftToRight = Drawn->LeftToRight;
    std::replace(LeftToRight.begin(), LeftToRight.end(), '\n', ' ');
    EXPECT_EQ(LeftToRight, GetParam().Drawn + Sentence);
    // Only the user's own letters may lack a glyph: Wine's default font has no Hebrew.
    for (const std::string &Character : CharactersOf(Drawn->WithoutGlyph))
        EXPECT_NE(GetParam().Text.find(Character), AnsiString::npos) << "drawn as an empty box: " << Character;
}

// Letters and digits in their logical order on the left; their places on the screen on the right.
// clang-format off
INSTANTIATE_TEST_SUITE_P(RightToLeft, ConformanceErrorBox, ::testing::Values(
    TDrawCase{"Hebrew letters", "שלום", "„םולש“"},
    TDrawCase{"Arabic letters", "مبلغ", "„غلبم“"},
    TDrawCase{"Arabic-Indic digits", "١٢٠٫٥", "„١٢٠٫٥“"},
    TDrawCase{"Hebrew and Latin digits", "סכום 120,5", "„120,5 םוכס“"},
    TDrawCase{"an Arabic letter and Latin digits", "ب12", "„12ب“"},
    TDrawCase{"Arabic letters and Arabic-Indic digits", "مبلغ ١٢٠", "„١٢٠ غلبم“"}));
// clang-format on

} // namespace
