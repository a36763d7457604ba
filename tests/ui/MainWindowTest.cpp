// The real main window, driven as a user drives it, on whichever backend the tests are built for.
#include "MainWindowFixture.h"

#include "framework/FormDescription.h"

#include <ostream>
#include <string>

namespace {

using Driver::TKey;

TEST_F(MainWindow, StartsWithEmptyBoxesAndTheFocusInTheGoodsValue)
{
    EXPECT_EQ(Form->edtWwert->GetText(), "");
    ExpectResults("", "", "edtRabatt");
    EXPECT_EQ(Driver::FocusedControl(), Form->edtWwert);
}

TEST_F(MainWindow, WindowHasItsDesignedProperties)
{
    EXPECT_EQ(Form->Caption(), "Zahlsumme");
    EXPECT_EQ(Form->Left(), 189);
    EXPECT_EQ(Form->Top(), 111);
    EXPECT_EQ(Form->Width(), 429);
    EXPECT_EQ(Form->Height(), 321);
    // The frame's corner is the designed place; the designed size is the frame's or the client
    // area's, as the backend states.
    const Driver::TRect Shown = Driver::ShownBounds(*Form);
    const Driver::TRect Sized = Driver::FormSizing() == Driver::TFormSizing::OuterFrame ? Shown : Driver::ClientBounds(*Form);
    EXPECT_EQ((Driver::TRect{Shown.Left, Shown.Top, Sized.Width, Sized.Height}), (Driver::TRect{189, 111, 429, 321}));
    EXPECT_EQ(Form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(Form->Font().Height, -11);
    EXPECT_EQ(Driver::AccessibleName(*Form), "Zahlsumme");
}

// The designed density, text height and system colours equal what the framework takes without
// them, so the window shows the same either way (the backends' tests read the colours and fonts
// it paints with): only the description itself tells that the designer set them.
TEST(MainWindowDescription, SetsTheDesignedDensityTextHeightAndSystemColours)
{
    const TDescriptionObject Root = ParseFormDescription(FormBindingOf(static_cast<const TForm1 *>(nullptr)).Description, "TForm1");
    const auto ValueOf = [&](const char *Name) -> std::string {
        for (const TDescriptionProperty &Property : Root.Properties)
            if (Property.Name == Name)
                return Property.Value.Kind == TDescriptionValue::TKind::Integer ? std::to_string(Property.Value.Integer)
                                                                              : Property.Value.Text;
        return "(not set)";
    };
    EXPECT_EQ(ValueOf("PixelsPerInch"), "96");
    EXPECT_EQ(ValueOf("TextHeight"), "13");
    EXPECT_EQ(ValueOf("Color"), "clBtnFace");
    EXPECT_EQ(ValueOf("Font.Color"), "clWindowText");
}

struct TControlRow {
    const char *Name;
    const char *Class;
    int Left, Top, Width, Height;
    const char *Text;
    bool ReadOnly;
    int TabOrder; // -1: not focusable
};

void PrintTo(const TControlRow &Row, std::ostream *Out) { *Out << Row.Name; }

const char *ClassOf(const TControl &Control)
{
    if (dynamic_cast<const TEdit *>(&Control))
        return "TEdit";
    if (dynamic_cast<const TButton *>(&Control))
        return "TButton";
    if (dynamic_cast<const TLabel *>(&Control))
        return "TLabel";
    return "?";
}

class MainWindowControls : public MainWindow, public ::testing::WithParamInterface<TControlRow> {};

TEST_P(MainWindowControls, SitWhereTheyWereDesigned)
{
    const TControlRow &Row = GetParam();
    TControl &Control = ControlNamed(Row.Name);
    EXPECT_EQ(Control.Parent(), Form);
    EXPECT_STREQ(ClassOf(Control), Row.Class);
    EXPECT_EQ((Driver::TRect{Control.Left(), Control.Top(), Control.Width(), Control.Height()}),
              (Driver::TRect{Row.Left, Row.Top, Row.Width, Row.Height}));
    EXPECT_EQ(Control.GetText(), Row.Text);
    EXPECT_TRUE(Driver::IsShown(Control));
    if (auto *Focusable = dynamic_cast<TWinControl *>(&Control)) {
        EXPECT_EQ(Focusable->TabOrder(), Row.TabOrder);
    }
    // Labels keep their designed place and size or grow to show their whole caption; boxes and
    // the button keep theirs.
    const Driver::TRect Shown = Driver::ShownBounds(Control);
    EXPECT_EQ(Shown.Left, Row.Left);
    EXPECT_EQ(Shown.Top, Row.Top);
    if (dynamic_cast<TLabel *>(&Control)) {
        EXPECT_GE(Shown.Width, Row.Width);
        EXPECT_GE(Shown.Height, Row.Height);
    } else {
        EXPECT_EQ(Shown, (Driver::TRect{Row.Left, Row.Top, Row.Width, Row.Height}));
    }
    // A key typed into a box: a read-only one keeps its text, any other takes the key.
    if (auto *Edit = dynamic_cast<TEdit *>(&Control)) {
        Driver::TypeInto(*Edit, "7");
        const AnsiString After = Edit->GetText();
        if (Row.ReadOnly)
            EXPECT_EQ(After, Row.Text);
        else
            EXPECT_EQ(After.size(), AnsiString(Row.Text).size() + 1) << After;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, MainWindowControls, ::testing::Values(
    TControlRow{"Label1", "TLabel", 32, 48, 105, 33, "Warenwert", false, -1},
    TControlRow{"Label2", "TLabel", 32, 160, 89, 25, "Versandkosten", false, -1},
    TControlRow{"Label3", "TLabel", 32, 248, 105, 25, "Zahlsumme", false, -1},
    TControlRow{"Label4", "TLabel", 360, 48, 17, 25, "€", false, -1},
    TControlRow{"Label5", "TLabel", 360, 160, 25, 25, "€", false, -1},
    TControlRow{"Label6", "TLabel", 360, 248, 24, 25, "€", false, -1},
    TControlRow{"Label7", "TLabel", 360, 200, 25, 25, "€", false, -1},
    TControlRow{"Label8", "TLabel", 32, 200, 97, 33, "Rabatt", false, -1},
    TControlRow{"edtWwert", "TEdit", 144, 48, 201, 21, "", false, 0},
    TControlRow{"edtVkosten", "TEdit", 288, 160, 57, 21, "", true, 1},
    TControlRow{"edtZsumme", "TEdit", 144, 248, 201, 21, "", true, 2},
    TControlRow{"btnBerechne", "TButton", 144, 96, 201, 41, "Berechne", false, 3},
    TControlRow{"edtRabatt", "TEdit", 200, 200, 145, 21, "edtRabatt", false, 4}));

TEST_F(MainWindow, BoxesAndTheButtonEndAtOneRightEdge)
{
    for (TControl *Control : std::initializer_list<TControl *>{Form->edtWwert, Form->edtVkosten, Form->edtZsumme,
                                                                Form->edtRabatt, Form->btnBerechne}) {
        const Driver::TRect Shown = Driver::ShownBounds(*Control);
        EXPECT_EQ(Shown.Left + Shown.Width, 345) << Control->Name();
    }
}

TEST_F(MainWindow, CreatesTheControlsInTheirDesignedOrder)
{
    const char *Order[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                           "Label8", "edtWwert", "edtVkosten", "edtZsumme", "btnBerechne", "edtRabatt"};
    ASSERT_EQ(Form->ComponentCount(), 13);
    for (int I = 0; I < 13; ++I)
        EXPECT_EQ(Form->Components(I)->Name(), Order[I]);
}

TEST_F(MainWindow, CalculatesWithTheCommaOfGermanSettings)
{
    Calculate("120,5");
    ExpectResults("0,00", "118,69", "1,81");
    EXPECT_EQ(Form->edtWwert->GetText(), "120,5"); // not reformatted
}

TEST_F(MainWindow, CalculatesWithThePointOfEnglishSettings)
{
    FormatSettings.DecimalSeparator = ".";
    Calculate("10");
    ExpectResults("3.50", "13.50", "0.15");
    Calculate("12345.67");
    ExpectResults("0.00", "12160.49", "185.19");
}

// Whatever the layout puts on the keypad's decimal key, it types the separator of the settings,
// also one of more than one byte (the Arabic decimal separator U+066B).
TEST_F(MainWindow, TheKeypadsDecimalKeyTypesTheSeparatorOfTheSettings)
{
    const struct {
        const char *Separator;
        TKey Key;
        const char *Typed, *Total;
    } Cases[] = {{",", TKey::KeypadDecimalPoint, "120,5", "118,69"},  {",", TKey::KeypadDecimalComma, "120,5", "118,69"},
                 {".", TKey::KeypadDecimalComma, "120.5", "118.69"},  {".", TKey::KeypadDecimalPoint, "120.5", "118.69"},
                 {"\u066B", TKey::KeypadDecimalPoint, "120\u066B5", "118\u066B69"}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        FormatSettings.DecimalSeparator = Case.Separator;
        TypeGoodsValue("120");
        Driver::Press(Case.Key);
        Driver::TypeInto(*Form->edtWwert, "5");
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Typed);
        ClickCalculate();
        EXPECT_EQ(Form->edtZsumme->GetText(), Case.Total);
    }
}

TEST_F(MainWindow, ASecondClickGivesTheSameTexts)
{
    Calculate("101");
    ExpectResults("0,00", "99,49", "1,51");
    ClickCalculate();
    ExpectResults("0,00", "99,49", "1,51");
}

TEST_F(MainWindow, AnInvalidGoodsValueShowsTheErrorAndChangesNoBox)
{
    Calculate("50");
    ExpectResults("3,50", "53,50", "0,75");

    struct {
        const char *Typed;
        const char *Message;
    } Cases[] = {{"abc", "„\u2068abc\u2069“ ist keine gültige Zahl."},
                 {"", "„\u2068\u2069“ ist keine gültige Zahl."},
                 {"1.5", "„\u20681.5\u2069“ ist keine gültige Zahl."},
                 {"1e39", "„\u20681e39\u2069“ ist zu groß."}};
    for (const auto &Case : Cases) {
        TypeGoodsValue(Case.Typed);
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); }), std::optional<AnsiString>(Case.Message));
        ExpectResults("3,50", "53,50", "0,75");
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Typed);
        EXPECT_TRUE(Driver::IsShown(*Form));
    }
}

// A paste may bring far more than anyone types; the box keeps all of it, so that the calculation
// sees exactly what is shown, and nothing is cut off silently.
TEST_F(MainWindow, AnyLongPasteIsKeptWholeAndCalculatedAsItStands)
{
    const AnsiString Zeros(40'000, '0');
    const AnsiString Blanks(40'000, ' ');
    const struct {
        const char *What;
        AnsiString Pasted;
        std::optional<const char *> Total; // none: the error box
    } Cases[] = {{"leading zeros", Zeros + "120,5", "118,69"}, {"a letter after many blanks", "120,5" + Blanks + "x", std::nullopt}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Form->edtZsumme->SetText("");
        TypeGoodsValue("");
        Driver::SetClipboardText(Case.Pasted);
        Driver::Press(TKey::Paste);
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Pasted);
        const std::optional<AnsiString> Box = Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); });
        EXPECT_EQ(Box.has_value(), !Case.Total.has_value());
        EXPECT_EQ(Form->edtZsumme->GetText(), Case.Total.value_or(""));
    }
}

TEST_F(MainWindow, EnterInTheGoodsValueDoesNotCalculate)
{
    TypeGoodsValue("10");
    Driver::Press(TKey::Return);
    Driver::Press(TKey::KeypadEnter);
    ExpectResults("", "", "edtRabatt");
}

TEST_F(MainWindow, SpaceAndEnterOnTheFocusedButtonCalculate)
{
    const std::pair<TKey, const char *> Keys[] = {{TKey::Space, "Space"}, {TKey::Return, "Return"}, {TKey::KeypadEnter, "Enter"}};
    for (const auto &[Key, Name] : Keys) {
        SCOPED_TRACE(Name);
        Form->edtRabatt->SetText("edtRabatt");
        TypeGoodsValue("10");
        Form->btnBerechne->SetFocus();
        ASSERT_EQ(Driver::FocusedControl(), Form->btnBerechne);
        Driver::Press(Key);
        ExpectResults("3,50", "13,50", "0,15");
    }
}

TEST_F(MainWindow, TabMovesThroughTheBoxesAndTheButtonInTabOrder)
{
    const TWinControl *Expected[] = {Form->edtVkosten, Form->edtZsumme, Form->btnBerechne, Form->edtRabatt, Form->edtWwert};
    for (const TWinControl *Next : Expected) {
        Driver::Press(TKey::Tab);
        EXPECT_EQ(Driver::FocusedControl(), Next);
    }
    Driver::Press(TKey::BackTab);
    EXPECT_EQ(Driver::FocusedControl(), Form->edtRabatt);
}

TEST_F(MainWindow, ReadOnlyBoxesTakeTheFocusAndCopyButDoNotChange)
{
    Calculate("120,5");
    for (TEdit *Edit : {Form->edtVkosten, Form->edtZsumme}) {
        const AnsiString Before = Edit->GetText();
        Edit->SetFocus();
        ASSERT_EQ(Driver::FocusedControl(), Edit) << Edit->Name();
        Driver::TypeInto(*Edit, "99");
        Driver::Press(TKey::KeypadDecimalPoint);
        Driver::Press(TKey::KeypadDecimalComma);
        Driver::Press(TKey::Backspace);
        EXPECT_EQ(Edit->GetText(), Before);
        Driver::Press(TKey::SelectAll);
        Driver::Press(TKey::Copy);
        EXPECT_EQ(Driver::ClipboardText(), Before);
    }
}

TEST_F(MainWindow, TheDiscountBoxIsEditableAndOverwrittenByTheNextCalculation)
{
    Driver::TypeInto(*Form->edtRabatt, "");
    Driver::Press(TKey::SelectAll);
    Driver::TypeInto(*Form->edtRabatt, "frei");
    EXPECT_EQ(Form->edtRabatt->GetText(), "frei");
    Calculate("5");
    ExpectResults("3,50", "8,50", "0,08");
}

TEST_F(MainWindow, ScreenReadersNameEachBoxAfterItsLabel)
{
    const std::pair<const TControl *, const char *> Names[] = {
        {Form->edtWwert, "Warenwert"}, {Form->edtVkosten, "Versandkosten"}, {Form->edtRabatt, "Rabatt"},
        {Form->edtZsumme, "Zahlsumme"}, {Form->btnBerechne, "Berechne"}};
    for (const auto &[Control, Name] : Names)
        EXPECT_EQ(Driver::AccessibleName(*Control), Name) << Control->Name();
}

} // namespace
