// Texts on every backend: where SetText leaves the caret, how much an edit takes, labels that fit
// their captions, and captions shown as plain text.
#include "ConformanceFixture.h"

#include "framework/Platform.h"

#include <functional>

namespace {

using Driver::TKey;

TEST_F(Conformance, SetTextPutsTheCaretAtTheStartWithNothingSelected)
{
    const AnsiString Long(300, '9'); // far wider than the box: its first digits must show
    for (const AnsiString &Text : {AnsiString("120,5"), Long, AnsiString("")}) {
        SCOPED_TRACE(Text.size());
        Edit->SetReadOnly(false);
        Driver::TypeInto(*Edit, "77");
        Driver::Press(TKey::SelectAll); // the caret at the end, all selected
        Edit->SetText(Text);
        EXPECT_EQ(Driver::CaretOf(*Edit), (Driver::TCaret{0, 0}));
        Edit->SetReadOnly(true); // as the result boxes are
        Edit->SetText(Text);
        EXPECT_EQ(Driver::CaretOf(*Edit), (Driver::TCaret{0, 0}));
    }
}

// The same for a text set before the box's form is first shown.
TEST(ConformanceText, ATextSetBeforeTheFormIsShownHasTheCaretAtTheStart)
{
    THiddenForm Form;
    auto *Edit = Form.Add<TEdit>(20, 20, 200, 21);
    const AnsiString Long(300, '9');
    Edit->SetText(Long);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(Edit->GetText(), Long);
    EXPECT_EQ(Driver::CaretOf(*Edit), (Driver::TCaret{0, 0}));
}

// An edit takes text up to the limit, counted in UTF-16 units, set or pasted; one unit more is
// refused, never cut, and the box keeps what it had: SetText raises, typing and pasting bring the
// message.
TEST_F(Conformance, AnEditTakesTextUpToTheLimitAndRefusesMoreWithoutCutting)
{
    using Platform::EditTextLimit;
    AnsiString Emojis; // two UTF-16 units each
    for (int I = 0; I < EditTextLimit / 2; ++I)
        Emojis += "\U0001F600";
    const auto Paste = [](const AnsiString &Text) {
        Driver::SetClipboardText(Text);
        Driver::Press(TKey::SelectAll);
        Driver::Press(TKey::Paste);
        Driver::ProcessEvents();
    };
    Driver::TModalWatch Watch;
    for (const AnsiString &Full : {AnsiString(EditTextLimit, '7'), Emojis}) {
        SCOPED_TRACE(Full.size());
        Edit->SetText(Full);
        EXPECT_EQ(Edit->GetText(), Full);
        Edit->SetText("5");
        EXPECT_THROW(Edit->SetText(Full + "5"), Exception);
        EXPECT_EQ(Edit->GetText(), "5");

        Driver::TypeInto(*Edit, "");
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { Paste(Full); }), std::nullopt);
        EXPECT_EQ(Edit->GetText(), Full);
        const auto Refused = [&](const std::function<void()> &Action) {
            const std::optional<AnsiString> Message = Watch.TextOfBoxOpenedBy(Action);
            return Message && Message->find(std::to_string(EditTextLimit) + " Zeichen") != AnsiString::npos;
        };
        EXPECT_TRUE(Refused([&] {
            Driver::TypeInto(*Edit, "8");
            Driver::ProcessEvents();
        }));
        EXPECT_EQ(Edit->GetText(), Full);
        Edit->SetText("5");
        Driver::TypeInto(*Edit, "");
        EXPECT_TRUE(Refused([&] { Paste(Full + "5"); }));
        EXPECT_EQ(Edit->GetText(), "5");
    }
}

// A paste goes in at the caret, wherever it stands; at the limit, what counts is the box's text
// that the paste keeps and the pasted text, so that a paste that just fits at the end arrives and
// one character more is refused.
TEST_F(Conformance, APasteGoesInAtTheCaretAndCountsWhatItKeepsAgainstTheLimit)
{
    using Platform::EditTextLimit;
    Driver::TModalWatch Watch;
    const auto PasteAtTheEnd = [&](const AnsiString &Text) {
        Driver::SetClipboardText(Text);
        return Watch.TextOfBoxOpenedBy([] {
            Driver::Press(TKey::End);
            Driver::Press(TKey::Paste);
            Driver::ProcessEvents();
        });
    };
    Driver::TypeInto(*Edit, "12");
    EXPECT_EQ(PasteAtTheEnd(",50"), std::nullopt);
    EXPECT_EQ(Edit->GetText(), "12,50");

    const AnsiString Almost(EditTextLimit - 2, '7');
    Edit->SetText(Almost);
    EXPECT_EQ(PasteAtTheEnd("12"), std::nullopt);
    EXPECT_EQ(Edit->GetText(), Almost + "12");
    EXPECT_NE(PasteAtTheEnd("3"), std::nullopt);
    EXPECT_EQ(Edit->GetText(), Almost + "12");
}

// The keys that move the caret and delete forward reach the box's own control: Home, End and
// Delete do in a box what they do in any text field.
TEST_F(Conformance, TheEditingKeysMoveTheCaretAndDeleteInABox)
{
    Driver::TypeInto(*Edit, "123");
    Driver::Press(TKey::Home);
    Driver::Press(TKey::Delete);
    Driver::ProcessEvents();
    EXPECT_EQ(Edit->GetText(), "23");
    EXPECT_EQ(Driver::CaretOf(*Edit), (Driver::TCaret{0, 0}));
    Driver::Press(TKey::End);
    Driver::ProcessEvents();
    EXPECT_EQ(Driver::CaretOf(*Edit), (Driver::TCaret{2, 0}));
}

// A paste into a read-only box, by either paste key or by its context menu, changes nothing and
// brings no message, not even for a text beyond the limit; the same pastes change a writable box.
TEST_F(Conformance, APasteIntoAReadOnlyBoxChangesNothing)
{
    const std::pair<const char *, std::function<void()>> Pastes[] = {
        {"Ctrl+V", [] { Driver::Press(TKey::Paste); }},
        {"Shift+Insert", [] { Driver::Press(TKey::ShiftInsert); }},
        {"the context menu", [this] { Driver::PasteFromContextMenu(*Edit); }},
    };
    const AnsiString TooLong(Platform::EditTextLimit + 1, '9');
    Driver::TModalWatch Watch;
    for (const auto &[How, PasteOnly] : Pastes) {
        SCOPED_TRACE(How);
        const auto Paste = [&PasteOnly] { // and what it brings about, a refusal's message too
            PasteOnly();
            Driver::ProcessEvents();
        };
        for (const AnsiString &Clipboard : {AnsiString("99"), TooLong}) {
            Edit->SetReadOnly(true);
            Edit->SetText("120,50");
            Driver::TypeInto(*Edit, "");
            Driver::Press(TKey::SelectAll);
            Driver::SetClipboardText(Clipboard);
            EXPECT_EQ(Watch.TextOfBoxOpenedBy(Paste), std::nullopt);
            EXPECT_EQ(Edit->GetText(), "120,50") << Clipboard.size() << " characters pasted";
        }
        Edit->SetReadOnly(false);
        Driver::Press(TKey::SelectAll);
        Driver::SetClipboardText("99");
        Paste();
        EXPECT_EQ(Edit->GetText(), "99");
    }
}

// Each change that can make a caption need more room: a longer caption, a larger font of the
// form's or of its own, and bounds set smaller than the caption. The label keeps its place and
// grows.
TEST_F(Conformance, ALabelGrowsToItsCaptionOnEveryChange)
{
    TLabel *Grown = NewLabel("Warenwert", 150);
    const Driver::TRect Short = Driver::ShownBounds(*Grown);
    EXPECT_EQ(Short.Left, 20);
    EXPECT_EQ(Short.Top, 150);
    EXPECT_GT(Short.Width, 30); // nine letters of an 11-pixel font
    EXPECT_GE(Short.Height, 11);

    Grown->SetText("Warenwert Warenwert");
    const Driver::TRect Longer = Driver::ShownBounds(*Grown);
    EXPECT_GT(Longer.Width, Short.Width * 3 / 2);

    TFont Large = DesignedFont();
    Large.Name = "Tahoma"; // a face of any size, which "MS Sans Serif" is not
    Large.Height = -22;
    Form.SetFont(Large);
    const Driver::TRect FormsLarger = Driver::ShownBounds(*Grown);
    EXPECT_GT(FormsLarger.Width, Longer.Width * 3 / 2);
    EXPECT_GE(FormsLarger.Height, 22);

    Large.Height = -33;
    Grown->SetFont(Large);
    const Driver::TRect Larger = Driver::ShownBounds(*Grown);
    EXPECT_GT(Larger.Width, FormsLarger.Width * 5 / 4);
    EXPECT_GE(Larger.Height, 33);

    Grown->SetBounds(20, 150, 1, 1);
    EXPECT_EQ(Driver::ShownBounds(*Grown), Larger);
}

// As the form reader leaves a label: placed before it has its parent, given its caption on a form
// not shown yet. The form's Show fits it to its caption at its place.
TEST_F(Conformance, ALabelPlacedBeforeItsParentFitsItsCaptionWhenItsFormIsShown)
{
    TForm Hidden{nullptr};
    Hidden.SetBounds(150, 90, 400, 300);
    Hidden.SetFont(DesignedFont());
    auto *Placed = new TLabel(&Hidden);
    Placed->SetBounds(20, 150, 1, 1);
    Placed->SetParent(&Hidden);
    Placed->SetText("Warenwert");
    Hidden.Show();
    Driver::ProcessEvents();
    const Driver::TRect Shown = Driver::ShownBounds(*Placed);
    EXPECT_EQ(Shown.Left, 20);
    EXPECT_EQ(Shown.Top, 150);
    EXPECT_GT(Shown.Width, 30); // nine letters of an 11-pixel font
    EXPECT_GE(Shown.Height, 11);
}

// How far to the right a label's text is painted: the column after the last one that differs
// from the label's background.
int InkWidth(const TControl &Control)
{
    const Driver::TRect Ink = InkOf(Control);
    return Ink.Left + Ink.Width;
}

// A label fitted to its caption paints all of it: what it shows is what a label far larger than
// the caption paints in the same corner, and that label's ink ends inside the fitted one. A glyph
// may reach beyond its advance (the euro sign's arcs, an f's hook, a slanted letter), so a size
// taken from the advances alone cuts it off. And it fits snugly: no wider than its ink by more
// than the room its last glyph leaves for the next one, which is less than the line's height.
TEST_F(Conformance, ALabelShowsAllOfItsCaptionsInk)
{
    TFont Slanted = DesignedFont();
    Slanted.Name = "Tahoma";
    Slanted.Height = -16;
    Slanted.Italic = true;
    for (const TFont &Font : {DesignedFont(), Slanted})
        for (const char *Caption : {"\u20ac", "W", "f", "\u00c4\u00d6\u00dc", "Warenwert", "Versandkosten", "Rabatt"}) {
            SCOPED_TRACE(testing::Message() << Caption << (Font.Italic ? ", italic" : ""));
            TLabel *Fitted = NewLabel(Caption, 150);
            TLabel *Roomy = NewLabel(Caption, 200);
            Fitted->SetFont(Font);
            Roomy->SetFont(Font);
            Roomy->SetBounds(20, 200, 300, 60);
            Driver::ProcessEvents();
            const Driver::TPicture Shown = Driver::PictureOf(*Fitted), Whole = Driver::PictureOf(*Roomy);
            ASSERT_LT(Shown.Width, Whole.Width);
            ASSERT_LT(Shown.Height, Whole.Height);
            const Driver::TRect Ink = InkOf(*Roomy);
            EXPECT_GT(Ink.Width, 0);
            EXPECT_LE(Ink.Left + Ink.Width, Shown.Width);
            EXPECT_LE(Ink.Top + Ink.Height, Shown.Height);
            EXPECT_LE(Shown.Width, Ink.Left + Ink.Width + Shown.Height);
            int Differing = 0;
            for (int Y = 0; Y < Shown.Height; ++Y)
                for (int X = 0; X < Shown.Width; ++X)
                    Differing += Shown.At(X, Y) != Whole.At(X, Y);
            EXPECT_EQ(Differing, 0) << "of " << Shown.Width << "x" << Shown.Height << " pixels";
            delete Fitted;
            delete Roomy;
        }
}

// An ampersand is a character like any other, even in a label that names a box: shown, not
// turned into an underline.
TEST_F(Conformance, CaptionsArePlainTextWithTheAmpersandShown)
{
    TLabel *Plain = NewLabel("WW", 150);
    TLabel *WithAmpersand = NewLabel("W&W", 180);
    WithAmpersand->SetFocusControl(Edit);
    TLabel *Doubled = NewLabel("W&&W", 210);
    Doubled->SetFocusControl(Edit);
    EXPECT_EQ(WithAmpersand->GetText(), "W&W");
    EXPECT_EQ(Doubled->GetText(), "W&&W");
    const int Two = InkWidth(*Plain), Three = InkWidth(*WithAmpersand), Four = InkWidth(*Doubled);
    EXPECT_GT(Two, 0);
    EXPECT_GT(Three, Two + 2);
    EXPECT_GT(Four, Three + 2);
    EXPECT_GT(Driver::ShownBounds(*Doubled).Width, Driver::ShownBounds(*WithAmpersand).Width);
}

// A caption that looks like markup is shown as written, its tags included.
TEST_F(Conformance, ACaptionThatLooksLikeMarkupIsShownAsWritten)
{
    TLabel *Plain = NewLabel("WW", 150);
    TLabel *Tagged = NewLabel("<b>W</b>", 180);
    EXPECT_EQ(Tagged->GetText(), "<b>W</b>");
    EXPECT_GT(InkWidth(*Tagged), 2 * InkWidth(*Plain));
}

} // namespace
