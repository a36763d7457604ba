// The system colours on Qt are the theme's colours of their names, read from what the widgets
// paint under a theme that gives each of those colours a value of its own.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>

namespace {

// The application's palette as a theme of distinct colours while it lives.
class TTheme {
public:
    TTheme() : FSaved(QApplication::palette())
    {
        QPalette Theme = FSaved;
        for (const auto &[Role, Color] : Colours)
            Theme.setColor(Role, Color);
        QApplication::setPalette(Theme);
    }
    ~TTheme() { QApplication::setPalette(FSaved); }
    TTheme(const TTheme &) = delete;
    TTheme &operator=(const TTheme &) = delete;

    // The theme's colour for Role.
    static TColor Of(QPalette::ColorRole Role)
    {
        const QColor Color = QApplication::palette().color(Role);
        return ColorOfRgb(Color.red(), Color.green(), Color.blue());
    }

private:
    static constexpr std::pair<QPalette::ColorRole, QRgb> Colours[] = {
        {QPalette::Window, 0xffd8d8d8},     {QPalette::Base, 0xfff0f0b0},       {QPalette::Button, 0xffb0d8f0},
        {QPalette::WindowText, 0xffa00000}, {QPalette::ButtonText, 0xff007800}, {QPalette::Text, 0xff0000a0}};
    QPalette FSaved;
};

struct TSystemColourCase {
    const char *Name;
    std::optional<TColor> Background; // the label's colour; none: the one it is made with
    TColor FontColor;
    QPalette::ColorRole Shown; // the theme's colour that the label paints
    bool Text;                 // the colour of the caption's strokes, otherwise of its background
};

void PrintTo(const TSystemColourCase &Case, std::ostream *Out) { *Out << Case.Name; }

class QtSystemColour : public ::testing::TestWithParam<TSystemColourCase> {};

TEST_P(QtSystemColour, IsTheThemesColourOfItsName)
{
    const TSystemColourCase &Case = GetParam();
    const TTheme Theme;
    TForm Form(nullptr);
    Form.SetBounds(150, 90, 400, 300);
    auto *Label = new TLabel(&Form);
    Label->SetParent(&Form);
    Label->SetBounds(20, 20, 300, 60);
    Label->SetText("Warenwert");
    if (Case.Background)
        Label->SetColor(*Case.Background);
    TFont Font;
    Font.Name = "Tahoma";
    Font.Height = -24; // strokes wide enough to have pixels of the colour itself, not only of its edges
    Font.Bold = true;
    Font.Color = Case.FontColor;
    Label->SetFont(Font);
    Driver::ShowAndActivate(Form);
    const Driver::TPicture Picture = Driver::PictureOf(*Label);
    const TColor Expected = TTheme::Of(Case.Shown);
    if (Case.Text)
        EXPECT_GT(Picture.CountOf(Expected), 20);
    else
        EXPECT_EQ(Picture.At(Picture.Width - 4, Picture.Height - 4), Expected);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Themed, QtSystemColour, ::testing::Values(
    TSystemColourCase{"ButtonFace", clBtnFace, clWindowText, QPalette::Button, false},
    TSystemColourCase{"Window", clWindow, clWindowText, QPalette::Base, false},
    TSystemColourCase{"WindowText", std::nullopt, clWindowText, QPalette::WindowText, true},
    TSystemColourCase{"ButtonTextOnAColourOfItsOwn", ColorOfRgb(255, 255, 255), clBtnText, QPalette::ButtonText, true},
    // One that the theme has no colour for: the label keeps the theme's window colour.
    TSystemColourCase{"Unnamed", SystemColorFlag | 3, clWindowText, QPalette::Window, false}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

} // namespace
