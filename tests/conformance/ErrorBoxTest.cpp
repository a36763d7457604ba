// The error box on every backend: modal to its form, with the error icon and only a close button,
// and placed over the middle of its form; its message reads left to right whatever letter it
// starts with, a quote of right-to-left text reads right to left between „ and “, and nothing that
// the program adds to the user's text is drawn as an empty box. Read from the real box.
#include "ConformanceFixture.h"

#include "framework/Platform.h"
#include "runtime/QuoteForMessage.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The middle of a place, in whole pixels.
struct TMiddle {
    int X = 0, Y = 0;
};
TMiddle MiddleOf(const Driver::TRect &Rect) { return {Rect.Left + Rect.Width / 2, Rect.Top + Rect.Height / 2}; }

TEST_F(Conformance, TheErrorBoxBelongsToItsFormAndHasTheErrorIconAndOnlyACloseButton)
{
    // Two places of the form, so that the middle of the screen is never taken for the form's.
    for (const Driver::TRect Place : {Driver::TRect{150, 90, 400, 300}, Driver::TRect{60, 250, 400, 300}}) {
        SCOPED_TRACE(Place.Left);
        Form.SetBounds(Place.Left, Place.Top, Place.Width, Place.Height);
        Driver::WaitUntil([&] { return Driver::ShownBounds(Form).Left == Place.Left; }); // the window manager moves it
        Driver::TModalWatch Watch;
        const std::optional<Driver::TBoxSeen> Box =
            Watch.BoxOpenedBy([&] { Platform::ShowErrorBox("Probe", "Etwas ging schief.", &Form.Handle()); });
        ASSERT_TRUE(Box.has_value());
        EXPECT_EQ(Box->Message, "Etwas ging schief.");
        EXPECT_EQ(Box->Icon, Driver::TBoxIcon::Error);
        EXPECT_TRUE(Box->CloseButton);
        EXPECT_FALSE(Box->MinimizeButton);
        EXPECT_FALSE(Box->MaximizeButton);
        EXPECT_EQ(Box->Owner, &Form);
        EXPECT_TRUE(Box->OwnerBlocked);
        const TMiddle Middle = MiddleOf(Box->Bounds), FormMiddle = MiddleOf(Driver::ShownBounds(Form));
        EXPECT_NEAR(Middle.X, FormMiddle.X, 1);
        EXPECT_NEAR(Middle.Y, FormMiddle.Y, 1);
    }
}

// The box waits for the user without stopping the program: what was posted before it is delivered
// while it is open, and a control changed from there (a label given a longer caption) shows the
// change at once, fitted and all.
TEST_F(Conformance, WhatWasPostedBeforeTheErrorBoxRunsWhileItWaitsAndWhatItChangesShows)
{
    TLabel *Posted = NewLabel("kurz", 150);
    const int Before = Driver::ShownBounds(*Posted).Width;
    bool Ran = false, BoxReturned = false, RanWhileOpen = false;
    Driver::TModalWatch Watch;
    const std::optional<Driver::TBoxSeen> Box = Watch.BoxOpenedBy(
        [&] {
            Driver::WhenIdle(Form, [&] {
                Posted->SetText("ein viel längerer Text");
                Ran = true;
                RanWhileOpen = !BoxReturned;
            });
            Platform::ShowErrorBox("Probe", "Etwas ging schief.", &Form.Handle());
            BoxReturned = true;
        },
        [&] {
            ASSERT_TRUE(Driver::WaitUntil([&] { return Ran; }));
            EXPECT_GT(Driver::ShownBounds(*Posted).Width, Before + 40);
        });
    ASSERT_TRUE(Box.has_value());
    EXPECT_TRUE(RanWhileOpen);
}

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
