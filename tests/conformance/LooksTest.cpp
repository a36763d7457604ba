// Colours and fonts on every backend, as the widgets and windows really paint and draw them.
#include "ConformanceFixture.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

// Four pixels in from the bottom-right corner: the background, away from any text or border.
TColor BackgroundOf(const TControl &Control)
{
    const Driver::TPicture Picture = Driver::PictureOf(Control);
    return Picture.At(Picture.Width - 4, Picture.Height - 4);
}

struct TColorCase {
    const char *Name;
    TColor Color;
};

void PrintTo(const TColorCase &Case, std::ostream *Out) { *Out << Case.Name; }

// The fixture with its controls found by a case's name.
class ConformanceNamed : public Conformance {
protected:
    TControl &ControlNamed(const char *Name)
    {
        const std::pair<const char *, TControl *> Controls[] = {{"Form", &Form}, {"Label", Label}, {"Edit", Edit}};
        for (const auto &[Each, Control] : Controls)
            if (AnsiString(Name).starts_with(Each))
                return *Control;
        throw Exception(AnsiString("no control for ") + Name);
    }
};

class ConformanceColour : public ConformanceNamed, public ::testing::WithParamInterface<TColorCase> {};

TEST_P(ConformanceColour, TheirOwnColour)
{
    TControl &Control = ControlNamed(GetParam().Name);
    Control.SetColor(GetParam().Color);
    Driver::ProcessEvents();
    EXPECT_EQ(BackgroundOf(Control), GetParam().Color);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rgb, ConformanceColour, ::testing::Values(
    TColorCase{"FormOrange", ColorOfRgb(255, 128, 0)}, TColorCase{"FormBlue", ColorOfRgb(0, 64, 160)},
    TColorCase{"LabelOrange", ColorOfRgb(255, 128, 0)}, TColorCase{"LabelBlue", ColorOfRgb(0, 64, 160)},
    TColorCase{"EditOrange", ColorOfRgb(255, 128, 0)}, TColorCase{"EditBlue", ColorOfRgb(0, 64, 160)}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

// The system colours the program's controls take, by default or from the form's description:
// each is painted as the desktop's own colour of that name, whatever the theme makes of it, also
// in a theme where no two are alike. (Not an edit box's text: Qt draws it in its palette's Text
// role, whichever system colour the font names.)
struct TSystemColourCase {
    const char *Name; // which control, and whether the colour is its background or its text
    TColor Color;
    Driver::TSystemColour Desktop;
};

void PrintTo(const TSystemColourCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ConformanceSystemColour : public ConformanceNamed, public ::testing::WithParamInterface<TSystemColourCase> {};

TEST_P(ConformanceSystemColour, IsTheDesktopsOwnColour)
{
    const AnsiString Name = GetParam().Name;
    TControl &Control = ControlNamed(GetParam().Name);
    const Driver::TThemeOfDistinctColours Theme;
    const TColor Desktop = Driver::SystemColour(GetParam().Desktop);
    if (Name.ends_with("Text")) {
        // Strokes wide enough to have pixels of the colour itself, on a background of none of
        // the desktop's colours.
        Control.SetColor(ColorOfRgb(255, 255, 128));
        Edit->SetText("Warenwert");
        TFont Font = DesignedFont();
        Font.Name = "Tahoma";
        Font.Height = -24;
        Font.Bold = true;
        Font.Color = GetParam().Color;
        Control.SetFont(Font);
        Driver::ProcessEvents();
        EXPECT_GT(Driver::PictureOf(Control).CountOf(Desktop), 20);
    } else {
        Control.SetColor(GetParam().Color);
        Driver::ProcessEvents();
        EXPECT_EQ(BackgroundOf(Control), Desktop);
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(System, ConformanceSystemColour, ::testing::Values(
    TSystemColourCase{"FormButtonFace", clBtnFace, Driver::TSystemColour::ButtonFace},
    TSystemColourCase{"LabelButtonFace", clBtnFace, Driver::TSystemColour::ButtonFace},
    TSystemColourCase{"EditWindow", clWindow, Driver::TSystemColour::Window},
    TSystemColourCase{"LabelWindowText", clWindowText, Driver::TSystemColour::WindowText},
    TSystemColourCase{"LabelButtonText", clBtnText, Driver::TSystemColour::ButtonText}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

// A label without a colour of its own paints the button face, as the designed form does, and
// keeps it on a form of another colour.
TEST_F(Conformance, ALabelPaintsTheButtonFaceUnlessGivenAColour)
{
    const TColor Face = BackgroundOf(Form);
    EXPECT_EQ(BackgroundOf(*Label), Face);
    Form.SetColor(ColorOfRgb(255, 128, 0));
    Driver::ProcessEvents();
    EXPECT_EQ(BackgroundOf(Form), ColorOfRgb(255, 128, 0));
    EXPECT_EQ(BackgroundOf(*Label), Face);
}

// A caption starts at its label's top-left corner, however much taller and wider than the text
// the label is: never centred, across or down.
TEST_F(Conformance, ALabelsCaptionStartsAtItsTopLeftCorner)
{
    TLabel *Tall = NewLabel("Warenwert", 150);
    Tall->SetBounds(20, 150, 300, 100);
    Driver::ProcessEvents();
    const Driver::TPicture Picture = Driver::PictureOf(*Tall);
    ASSERT_GE(Picture.Height, 100); // at least its bounds: here the caption needs far less
    const Driver::TRect Ink = InkOf(*Tall);
    ASSERT_GT(Ink.Width, 0) << "no caption painted";
    EXPECT_LT(Ink.Left, Picture.Width / 20);
    EXPECT_LT(Ink.Top, Picture.Height / 10);
    EXPECT_LT(Ink.Top + Ink.Height, Picture.Height / 3);
}

// How many of Control's painted pixels are exactly Color.
struct TTextColourCase {
    const char *Name; // which control, and whether the colour is its own font's or its form's
    TColor Color;
};

void PrintTo(const TTextColourCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ConformanceTextColour : public Conformance, public ::testing::WithParamInterface<TTextColourCase> {};

// A bold face with strokes wide enough to have pixels of the text's colour itself, not only of
// their edges.
TFont LargeFont()
{
    TFont Font;
    Font.Name = "Tahoma";
    Font.Height = -24;
    Font.Bold = true;
    return Font;
}

// A font colour given as red, green and blue is the colour the strokes of the text are painted
// in, in a label and in a box, from the control's own font or from its form's, also after a font
// of a system colour.
TEST_P(ConformanceTextColour, IsTheColourTheTextIsPaintedIn)
{
    const AnsiString Name = GetParam().Name;
    // A label of its own below the box: the fixture's, grown to its caption in this font, would
    // reach into the box, whose text its picture would then show.
    TControl &Control = Name.starts_with("Label") ? static_cast<TControl &>(*NewLabel("Warenwert", 150)) : *Edit;
    Edit->SetText("Warenwert");
    TFont Font = LargeFont();
    Font.Color = GetParam().Color;
    if (Name.ends_with("AfterASystemColour"))
        Control.SetFont(DesignedFont()); // of the theme's text colour
    if (Name.ends_with("OfItsForm"))
        Form.SetFont(Font);
    else
        Control.SetFont(Font);
    Driver::ProcessEvents();
    EXPECT_GT(Driver::PictureOf(Control).CountOf(GetParam().Color), 20);
}

// The form's font colour is the text colour of its labels and boxes, not of its buttons: a
// button's text keeps the desktop's colour.
TEST_F(Conformance, AFormsFontColourLeavesItsButtonsTextInTheDesktopsColour)
{
    TLabel *Own = NewLabel("Warenwert", 150);
    TFont Font = LargeFont();
    Font.Color = ColorOfRgb(200, 20, 90);
    Form.SetFont(Font);
    Driver::ProcessEvents();
    EXPECT_GT(Driver::PictureOf(*Own).CountOf(Font.Color), 20);
    EXPECT_EQ(Driver::PictureOf(*Button).CountOf(Font.Color), 0);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rgb, ConformanceTextColour, ::testing::Values(
    TTextColourCase{"LabelCrimson", ColorOfRgb(200, 20, 90)}, TTextColourCase{"LabelBlueOfItsForm", ColorOfRgb(20, 90, 220)},
    TTextColourCase{"EditCrimson", ColorOfRgb(200, 20, 90)}, TTextColourCase{"EditBlueOfItsForm", ColorOfRgb(20, 90, 220)},
    TTextColourCase{"LabelCrimsonAfterASystemColour", ColorOfRgb(200, 20, 90)},
    TTextColourCase{"EditCrimsonAfterASystemColour", ColorOfRgb(200, 20, 90)}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

// A control's own font of the theme's text colour wins over its form's font colour as well: no
// stroke of its text takes the form's colour, a button's included.
TEST_F(Conformance, AControlsOwnFontOfTheThemesTextColourIsNotPaintedInItsFormsColour)
{
    TFont Own = DesignedFont();
    Own.Name = "Tahoma";
    Own.Height = -24; // strokes wide enough to have pixels of the colour itself, not only of its edge
    Own.Bold = true;
    TFont FormsFont = Own;
    FormsFont.Color = ColorOfRgb(20, 90, 220);
    Edit->SetText("Warenwert");
    const std::pair<TControl *, const char *> Controls[] = {{Label, "label"}, {Edit, "edit"}, {Button, "button"}};
    for (const auto &[Control, Kind] : Controls)
        Control->SetFont(Own);
    Form.SetFont(FormsFont);
    Driver::ProcessEvents();
    for (const auto &[Control, Kind] : Controls)
        EXPECT_EQ(Driver::PictureOf(*Control).CountOf(FormsFont.Color), 0) << Kind;
}

struct TFontCase {
    const char *Name;
    TFont Font;
    const char *FaceInUse; // the font's own face, or the backend's stand-in for a bitmap face
};

void PrintTo(const TFontCase &Case, std::ostream *Out) { *Out << Case.Name; }

TFont FontOf(const char *Name, int Height, bool Bold, bool Italic)
{
    TFont Font;
    Font.Name = Name;
    Font.Height = Height;
    Font.Bold = Bold;
    Font.Italic = Italic;
    return Font;
}

TFont Lined(TFont Font)
{
    Font.Underline = true;
    Font.StrikeOut = true;
    return Font;
}

class ConformanceFont : public Conformance, public ::testing::WithParamInterface<TFontCase> {};

// The form's font is what each control on it draws with, style and height as given: the height
// is the character height whatever its sign. The designed bitmap face may have a scalable stand-in.
TEST_P(ConformanceFont, IsUsedAsGivenByEveryControl)
{
    const TFont &Font = GetParam().Font;
    Form.SetFont(Font);
    const Driver::TFontInUse Expected{GetParam().FaceInUse, std::abs(Font.Height), Font.Bold,
                                      Font.Italic,          Font.Underline,        Font.StrikeOut};
    const std::pair<const TControl *, const char *> Controls[] = {{Edit, "edit"}, {Label, "label"}, {Button, "button"}};
    for (const auto &[Control, Kind] : Controls)
        EXPECT_EQ(Driver::FontInUse(*Control), Expected) << Kind;
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Fonts, ConformanceFont, ::testing::Values(
    TFontCase{"Designed", FontOf("MS Sans Serif", -11, false, false), Driver::DesignedFaceInUse},
    TFontCase{"Bold", FontOf("Tahoma", -16, true, false), "Tahoma"},
    TFontCase{"ItalicWithPositiveHeight", FontOf("Courier New", 20, false, true), "Courier New"},
    TFontCase{"UnderlinedAndStruckOut", Lined(FontOf("Tahoma", -16, false, false)), "Tahoma"}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(Conformance, AControlsOwnFontWinsOverItsFormsAndTheOthersKeepTheForms)
{
    const TFont Own = FontOf("Courier New", -20, true, true);
    Label->SetFont(Own);
    Form.SetFont(FontOf("Tahoma", -13, false, false));
    EXPECT_EQ(Driver::FontInUse(*Label), (Driver::TFontInUse{"Courier New", 20, true, true}));
    EXPECT_EQ(Driver::FontInUse(*Edit), (Driver::TFontInUse{"Tahoma", 13, false, false}));
}

struct TNewParentCase {
    const char *Name;
    bool OwnFont;    // the moved controls have a font of their own
    bool OtherShown; // the form they move onto has its windows already
};

void PrintTo(const TNewParentCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ConformanceFontOfNewParent : public Conformance, public ::testing::WithParamInterface<TNewParentCase> {};

// A control without a font of its own is drawn in its parent's: moved onto another form, in that
// form's, and in the font that form gets later, never again in its old form's. One with a font of
// its own keeps it wherever it goes.
TEST_P(ConformanceFontOfNewParent, IsTheNewParentsUnlessTheControlHasItsOwn)
{
    THiddenForm Other;
    Other.Add<TEdit>(20, 200, 100, 21);
    Other.SetFont(FontOf("Tahoma", -16, true, false));
    if (GetParam().OtherShown)
        Driver::ShowAndActivate(Other);
    Form.SetFont(FontOf("Courier New", -24, true, false)); // what the controls are drawn in before
    const TFont Own = FontOf("Courier New", -20, false, true);
    if (GetParam().OwnFont)
        for (TControl *Control : std::initializer_list<TControl *>{Label, Edit})
            Control->SetFont(Own);
    const auto Expect = [this](const TFont &Font, const char *When) {
        const Driver::TFontInUse Expected{Font.Name, std::abs(Font.Height), Font.Bold, Font.Italic};
        EXPECT_EQ(Driver::FontInUse(*Label), Expected) << "label " << When;
        EXPECT_EQ(Driver::FontInUse(*Edit), Expected) << "edit " << When;
    };
    Label->SetParent(&Other);
    Edit->SetParent(&Other);
    Driver::ShowAndActivate(Other);
    Expect(GetParam().OwnFont ? Own : Other.Font(), "once moved");
    Other.SetFont(FontOf("Tahoma", -13, false, true));
    Form.SetFont(FontOf("Courier New", -18, false, false));
    Driver::ProcessEvents();
    Expect(GetParam().OwnFont ? Own : Other.Font(), "after both forms' fonts changed");
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Moves, ConformanceFontOfNewParent, ::testing::Values(
    TNewParentCase{"OntoAFormNotShownYet", false, false}, TNewParentCase{"OntoAShownForm", false, true},
    TNewParentCase{"WithItsOwnFontOntoAFormNotShownYet", true, false},
    TNewParentCase{"WithItsOwnFontOntoAShownForm", true, true}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

// Only a label grows to its text: a box given a larger font of its own and a button given one by
// its form keep their size, however far their text then reaches beyond it.
TEST_F(Conformance, ABoxAndAButtonKeepTheirSizeWhenTheirFontGrows)
{
    Edit->SetText("Warenwert Warenwert Warenwert");
    Button->SetText("Berechne Berechne Berechne");
    Driver::ProcessEvents();
    const Driver::TRect Box = Driver::ShownBounds(*Edit), Pressed = Driver::ShownBounds(*Button);
    Edit->SetFont(FontOf("Tahoma", -24, true, false));
    Form.SetFont(FontOf("Tahoma", -30, true, false));
    Driver::ProcessEvents();
    EXPECT_EQ(Driver::ShownBounds(*Edit), Box);
    EXPECT_EQ(Driver::ShownBounds(*Button), Pressed);
}

// A font that names only its face is upright, of normal weight, neither underlined nor struck
// out, and of the size the desktop gives a control that was given no font.
TEST(ConformanceDefaultFont, IsPlainWhenNothingAsksForAStyle)
{
    TForm Plain(nullptr);
    auto *Edit = new TEdit(&Plain);
    Edit->SetParent(&Plain);
    auto *Untouched = new TEdit(&Plain);
    TFont Face;
    Face.Name = "Tahoma";
    Plain.SetFont(Face);
    Driver::ShowAndActivate(Plain);
    const Driver::TFontInUse Font = Driver::FontInUse(*Edit);
    EXPECT_EQ(Font.Name, "Tahoma");
    EXPECT_FALSE(Font.Bold);
    EXPECT_FALSE(Font.Italic);
    EXPECT_FALSE(Font.Underline);
    EXPECT_FALSE(Font.StrikeOut);
    EXPECT_EQ(Font.CharacterHeight, Driver::FontInUse(*Untouched).CharacterHeight);
}

} // namespace
