// The real main window, driven as a user drives it, on whichever backend the tests are built for.
#include "MainWindowFixture.h"

#include "framework/FormDescription.h"
#include "framework/Platform.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Driver::TKey;
using Platform::EditTextLimit;

// Each test of the fixture gets a new form from SetUp, so this is the state the others start from.
// The discount box begins with its own name as text, and a later test takes that text as the sign
// that nothing was calculated.
TEST_F(MainWindow, StartsWithEmptyBoxesAndTheFocusInTheGoodsValue)
{
    EXPECT_EQ(Form->edtWwert->GetText(), "");
    ExpectResults("", "", "edtRabatt");
    EXPECT_EQ(Driver::FocusedControl(), Form->edtWwert);
}

TEST_F(MainWindow, WindowHasItsDesignedProperties)
{
    // The form's own properties come first. The bounds and the accessible name further down are
    // asked of the real window, so a property that never reached the window fails there.
    EXPECT_EQ(Form->Caption(), "Zahlsumme");
    EXPECT_EQ(Form->Left(), 189);
    EXPECT_EQ(Form->Top(), 111);
    EXPECT_EQ(Form->Width(), 429);
    EXPECT_EQ(Form->Height(), 321);
    // The designed place and size are the outer frame's.
    EXPECT_EQ(Driver::ShownBounds(*Form), (Driver::TRect{189, 111, 429, 321}));
    EXPECT_EQ(Form->Font().Name, "MS Sans Serif");
    // A negative height is the character height without the leading, so -11 means 11 pixels, which
    // is 8 points at 96 dots per inch (8 * 96 / 72 = 10.67, rounded).
    EXPECT_EQ(Form->Font().Height, -11);
    EXPECT_EQ(Driver::AccessibleName(*Form), "Zahlsumme");
}

// The designed density, text height and system colours equal what the framework takes without
// them, so the window shows the same either way (the backends' tests read the colours and fonts
// it paints with): only the description itself tells that the designer set them.
TEST(MainWindowDescription, SetsTheDesignedDensityTextHeightAndSystemColours)
{
    // The description is parsed directly and no form is created, which is why this test does
    // without the fixture.
    const TDescriptionObject Root =
        ParseFormDescription(FormBindingOf(static_cast<const TForm1 *>(nullptr)).Description, "TForm1");
    // Integers and texts both come back as a string, so that one comparison serves both kinds. The
    // return type is spelled out because the two return statements would otherwise deduce
    // different types.
    const auto ValueOf = [&](const char *Name) -> std::string {
        for (const TDescriptionProperty &Property : Root.Properties)
            if (Property.Name == Name)
                return Property.Value.Kind == TDescriptionValue::TKind::Integer ? std::to_string(Property.Value.Integer)
                                                                                : Property.Value.Text;
        // A mark of its own, so that a property missing from the description fails differently
        // from one that is set to an empty text.
        return "(not set)";
    };
    EXPECT_EQ(ValueOf("PixelsPerInch"), "96");
    EXPECT_EQ(ValueOf("TextHeight"), "13");
    EXPECT_EQ(ValueOf("Color"), "clBtnFace");
    EXPECT_EQ(ValueOf("Font.Color"), "clWindowText");
}

// One control as it is expected to be. The Layout suite supplies the rows, and each row becomes a
// test with its own form.
struct TControlRow {
    const char *Name;
    const char *Class;
    int Left, Top, Width, Height;
    const char *Text;
    // Read for edit boxes alone; in the rows of labels and the button it has no effect.
    bool ReadOnly;
    int TabOrder; // -1: not focusable
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TControlRow. Without it a failure would show the bytes of the row, pointers included, instead of
// the control's name.
void PrintTo(const TControlRow &Row, std::ostream *Out) { *Out << Row.Name; }

const char *ClassOf(const TControl &Control)
{
    if (dynamic_cast<const TEdit *>(&Control))
        return "TEdit";
    if (dynamic_cast<const TButton *>(&Control))
        return "TButton";
    if (dynamic_cast<const TLabel *>(&Control))
        return "TLabel";
    // No row names this class, so a control of another kind fails the comparison instead of
    // passing unnoticed.
    return "?";
}

// MainWindow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MainWindowControls : public MainWindow, public ::testing::WithParamInterface<TControlRow> {};

TEST_P(MainWindowControls, SitWhereTheyWereDesigned)
{
    const TControlRow &Row = GetParam();
    // An unknown name throws here, which ends the test before the reference is used.
    TControl &Control = ControlNamed(Row.Name);
    EXPECT_EQ(Control.Parent(), Form);
    EXPECT_STREQ(ClassOf(Control), Row.Class);
    // These are the bounds the control object holds; those its window really has are compared
    // separately below.
    EXPECT_EQ((Driver::TRect{Control.Left(), Control.Top(), Control.Width(), Control.Height()}),
              (Driver::TRect{Row.Left, Row.Top, Row.Width, Row.Height}));
    EXPECT_EQ(Control.GetText(), Row.Text);
    EXPECT_TRUE(Driver::IsShown(Control));
    // The tab order belongs to TWinControl, so it is compared only where the cast succeeds.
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
        // For a box that takes the key only the length is compared, so the caret may stand
        // anywhere: "edtRabatt" has nine characters and must become ten. Had focusing the box
        // selected its text, the key would replace it and the check would fail.
        if (Row.ReadOnly)
            EXPECT_EQ(After, Row.Text);
        else
            EXPECT_EQ(After.size(), AnsiString(Row.Text).size() + 1) << After;
    }
}

// One case a line.
// clang-format off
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
// clang-format on

TEST_F(MainWindow, BoxesAndTheButtonEndAtOneRightEdge)
{
    // The list's type is written out because edit and button pointers mixed in one braced list
    // give no common type to deduce.
    for (TControl *Control : std::initializer_list<TControl *>{Form->edtWwert, Form->edtVkosten, Form->edtZsumme,
                                                               Form->edtRabatt, Form->btnBerechne}) {
        const Driver::TRect Shown = Driver::ShownBounds(*Control);
        // The designed numbers all add up to this edge: 144 + 201, 288 + 57 and 200 + 145 are each
        // 345.
        EXPECT_EQ(Shown.Left + Shown.Width, 345) << Control->Name();
    }
}

TEST_F(MainWindow, CreatesTheControlsInTheirDesignedOrder)
{
    const char *Order[] = {"Label1", "Label2",   "Label3",     "Label4",    "Label5",      "Label6",   "Label7",
                           "Label8", "edtWwert", "edtVkosten", "edtZsumme", "btnBerechne", "edtRabatt"};
    // An assertion rather than an expectation, because the loop indexes 13 components and must not
    // run when there are fewer.
    ASSERT_EQ(Form->ComponentCount(), 13);
    for (int I = 0; I < 13; ++I)
        EXPECT_EQ(Form->Components(I)->Name(), Order[I]);
}

TEST_F(MainWindow, CalculatesWithTheCommaOfGermanSettings)
{
    Calculate("120,5");
    // The expected texts fit a discount of 1.5 percent: 120.5 * 0.015 = 1.8075 is shown as 1,81,
    // and 120.5 - 1.8075 = 118.6925 as 118,69.
    ExpectResults("0,00", "118,69", "1,81");
    EXPECT_EQ(Form->edtWwert->GetText(), "120,5"); // not reformatted
}

TEST_F(MainWindow, CalculatesWithThePointOfEnglishSettings)
{
    // FormatSettings is global. TearDown puts the saved settings back, so the change does not
    // reach the next test.
    FormatSettings.DecimalSeparator = ".";
    Calculate("10");
    // With shipping due, the total is 10 + 3.50 = 13.50: the discount of 0.15 is shown but not
    // taken off.
    ExpectResults("3.50", "13.50", "0.15");
    Calculate("12345.67");
    // Total and discount are rounded separately, so the shown texts need not add up to the typed
    // amount: 12160.49 + 185.19 = 12345.68.
    ExpectResults("0.00", "12160.49", "185.19");
}

// An amount typed with the keypad's decimal key is read with the settings' separator, also one of
// more than one byte (the Arabic decimal separator U+066B). What the key types on either layout
// is the backends' rule (tests/conformance/EditKeysTest.cpp).
TEST_F(MainWindow, AnAmountTypedWithTheKeypadsDecimalKeyIsCalculated)
{
    const struct {
        const char *Separator, *Total;
    } Cases[] = {{",", "118,69"}, {".", "118.69"}, {"\u066B", "118\u066B69"}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Total);
        FormatSettings.DecimalSeparator = Case.Separator;
        TypeGoodsValue("120");
        // The key stands for a layout on which it makes a point, whatever the separator of the
        // case is. A point typed as a plain character under the comma is refused, as the case
        // "1.5" of the invalid values shows, so the total 118,69 needs the key to yield the
        // separator.
        Driver::Press(TKey::KeypadDecimalPoint);
        Driver::TypeInto(*Form->edtWwert, "5");
        ClickCalculate();
        EXPECT_EQ(Form->edtZsumme->GetText(), Case.Total);
    }
}

TEST_F(MainWindow, ASecondClickGivesTheSameTexts)
{
    Calculate("101");
    ExpectResults("0,00", "99,49", "1,51");
    // The first click has filled the three result boxes. A calculation that took any of its own
    // results as input would give other texts now.
    ClickCalculate();
    ExpectResults("0,00", "99,49", "1,51");
}

TEST_F(MainWindow, AnInvalidGoodsValueShowsTheErrorAndChangesNoBox)
{
    // A valid calculation comes first, so that the result boxes hold texts which a wrongly written
    // result would visibly change.
    Calculate("50");
    ExpectResults("3,50", "53,50", "0,75");

    // The point in "1.5" is refused because the settings' separator is the comma. "1e39" does have
    // the form of a number and therefore gets a message about its size instead.
    struct {
        const char *Typed;
        const char *Message;
    } Cases[] = {{"abc", "„abc“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."},
                 {"", "Bitte einen Warenwert eingeben."},
                 {"1.5", "„1.5“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."},
                 {"1e39", "„1e39“ ist zu groß."}};
    for (const auto &Case : Cases) {
        TypeGoodsValue(Case.Typed);
        // The click is passed as an action because the error box is modal: the click does not
        // return until the box is closed, and the watch has to read and close it meanwhile. If no
        // box opens, the result is empty and the comparison fails too.
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); }), std::optional<AnsiString>(Case.Message));
        ExpectResults("3,50", "53,50", "0,75");
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Typed);
        EXPECT_TRUE(Driver::IsShown(*Form));
    }
}

// A paste may bring far more than anyone types. Up to the limit the box keeps all of it, so that
// the calculation sees exactly what is shown; beyond it the paste is refused with a message and
// the box keeps its text: nothing is ever cut off silently.
TEST_F(MainWindow, APasteUpToTheLimitIsKeptWholeAndCalculatedAsItStands)
{
    // The first two texts fill the box exactly: limit - 5 zeros and the five characters of
    // "120,5", or those five, limit - 6 blanks and one letter.
    const struct {
        const char *What;
        AnsiString Pasted;
        std::optional<const char *> Total; // none: the error box
        TKey Key = TKey::Paste;
    } Cases[] = {{"leading zeros up to the limit", AnsiString(EditTextLimit - 5, '0') + "120,5", "118,69"},
                 {"a letter after many blanks", "120,5" + AnsiString(EditTextLimit - 6, ' ') + "x", std::nullopt},
                 // What a copy from a web page or a spreadsheet brings around the number.
                 {"line breaks around the number", "\r\n120,5\r\n", "118,69"},
                 {"line breaks around the number, Shift+Insert", "\r\n120,5\r\n", "118,69", TKey::ShiftInsert},
                 {"Unix line breaks", "\n120,5\n", "118,69"},
                 {"a line break inside the number", "120\r\n,5", std::nullopt}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Cleared in each round, because a refused calculation leaves the total alone and the one
        // from the round before would still stand there.
        Form->edtZsumme->SetText("");
        // Empties the box and also leaves the focus in it, which the paste key needs, since keys
        // go to the focused window.
        TypeGoodsValue("");
        Driver::SetClipboardText(Case.Pasted);
        Driver::Press(Case.Key);
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Pasted);
        const std::optional<AnsiString> Box = Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); });
        // Either the error box or a total is expected, not both.
        EXPECT_EQ(Box.has_value(), !Case.Total.has_value());
        EXPECT_EQ(Form->edtZsumme->GetText(), Case.Total.value_or(""));
    }
}

TEST_F(MainWindow, ALineBreakInsideAPastedNumberIsShownInTheMessage)
{
    TypeGoodsValue("");
    // The carriage return and line feed together appear as one mark in the message, and the tab at
    // the end is shown too, not trimmed away.
    Driver::SetClipboardText("120\r\n,5\t");
    Driver::Press(TKey::Paste);
    EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); }),
              std::optional<AnsiString>(
                  "„120[Zeilenumbruch],5[Tab]“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."));
}

// The number is written out here while the cases count from EditTextLimit, so the two have to be
// kept in step.
const AnsiString TooLongMessage =
    "Ein Eingabefeld nimmt höchstens 1000 Zeichen auf; der Text im Feld bleibt, wie er war.";

TEST_F(MainWindow, APasteBeyondTheLimitIsRefusedAndTheBoxKeepsItsText)
{
    // Five characters short of the limit, so that appending the six of "120,50" goes over it by
    // exactly one.
    const AnsiString Full(EditTextLimit - 5, '0');
    const struct {
        const char *What;
        AnsiString Before; // typed, the caret at its end
        bool SelectAll;    // the paste replaces the whole text
        AnsiString Pasted;
        TKey Key = TKey::Paste;
    } Cases[] = {{"a megabyte of digits", "50", true, AnsiString(1 << 20, '1')},
                 {"a megabyte of digits, Shift+Insert", "50", true, AnsiString(1 << 20, '1'), TKey::ShiftInsert},
                 {"one character too many", "50", true, AnsiString(EditTextLimit + 1, '1')},
                 {"too long with what the box keeps", Full, false, "120,50"},
                 // Characters are counted in UTF-16 units: an emoji counts twice.
                 {"an emoji at the limit", "", true, AnsiString(EditTextLimit - 1, '1') + "😀"}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.What);
        TypeGoodsValue(Case.Before);
        // With everything selected the paste replaces the old text and only its own length counts.
        // Otherwise it is added at the caret, and the kept text counts as well.
        if (Case.SelectAll)
            Driver::Press(TKey::SelectAll);
        Driver::SetClipboardText(Case.Pasted);
        // The further round of events belongs to the watched action, so that a box opened by a
        // message still waiting after the key is counted too.
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] {
            Driver::Press(Case.Key);
            Driver::ProcessEvents();
        }),
                  std::optional<AnsiString>(TooLongMessage));
        EXPECT_EQ(Form->edtWwert->GetText(), Case.Before);
        // The box still works: the kept text is calculated.
        if (!Case.Before.empty()) {
            // No box may open here: the kept text, even the one made of zeros alone, is a valid
            // amount. The case with an empty box is left out because calculating it opens the
            // error box.
            EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); }), std::nullopt);
            EXPECT_NE(Form->edtZsumme->GetText(), "");
        }
    }
}

TEST_F(MainWindow, TypingBeyondTheLimitIsRefusedAndTheBoxKeepsItsText)
{
    // Exactly as long as the limit: limit - 3 zeros and three digits. One more character of any
    // kind is too many.
    const AnsiString Full = AnsiString(EditTextLimit - 3, '0') + "120";
    Driver::SetClipboardText(Full);
    TypeGoodsValue("");
    Driver::Press(TKey::Paste);
    // The refusals below mean something only if the box is really full, so the test stops here
    // otherwise.
    ASSERT_EQ(Form->edtWwert->GetText(), Full);
    const std::pair<const char *, std::function<void()>> Keys[] = {
        {"a digit", [&] { Driver::TypeInto(*Form->edtWwert, "5"); }},
        {"the keypad's decimal key", [&] {
             Driver::TypeInto(*Form->edtWwert, ""); // the focus back from the last box
             Driver::Press(TKey::KeypadDecimalComma);
         }}};
    // Not a structured binding: Clang before 16 lets no lambda capture one.
    for (const auto &Key : Keys) {
        SCOPED_TRACE(Key.first);
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] {
            Key.second();
            Driver::ProcessEvents();
        }),
                  std::optional<AnsiString>(TooLongMessage));
        EXPECT_EQ(Form->edtWwert->GetText(), Full);
    }
    // A full box can still be emptied and typed into, so a refusal does not lock it.
    Calculate("120,5");
    ExpectResults("0,00", "118,69", "1,81");
}

TEST_F(MainWindow, SettingATextBeyondTheLimitRaisesAndChangesNothing)
{
    Form->edtRabatt->SetText(AnsiString(EditTextLimit, '9'));
    EXPECT_EQ(Form->edtRabatt->GetText(), AnsiString(EditTextLimit, '9'));
    // Text set by the program raises an exception, where a user's typing or paste gets a message
    // box. The limit itself is still accepted, and one character more is not.
    EXPECT_THROW(Form->edtRabatt->SetText(AnsiString(EditTextLimit + 1, '9')), Exception);
    EXPECT_EQ(Form->edtRabatt->GetText(), AnsiString(EditTextLimit, '9'));
}

TEST_F(MainWindow, EnterInTheGoodsValueDoesNotCalculate)
{
    TypeGoodsValue("10");
    Driver::Press(TKey::Return);
    Driver::Press(TKey::KeypadEnter);
    // These are the starting texts. A calculation would have replaced "edtRabatt" with 0,15.
    ExpectResults("", "", "edtRabatt");
}

TEST_F(MainWindow, SpaceAndEnterOnTheFocusedButtonCalculate)
{
    const std::pair<TKey, const char *> Keys[] = {
        {TKey::Space, "Space"}, {TKey::Return, "Return"}, {TKey::KeypadEnter, "Enter"}};
    for (const auto &[Key, Name] : Keys) {
        SCOPED_TRACE(Name);
        // The three rounds expect the same results, so the discount box is reset to show that this
        // key calculated again; the texts of the round before would pass otherwise.
        Form->edtRabatt->SetText("edtRabatt");
        TypeGoodsValue("10");
        Form->btnBerechne->SetFocus();
        // The key goes to whatever has the focus, and in the goods value box Enter does not
        // calculate, so a wrong focus ends the test here.
        ASSERT_EQ(Driver::FocusedControl(), Form->btnBerechne);
        Driver::Press(Key);
        ExpectResults("3,50", "13,50", "0,15");
    }
}

TEST_F(MainWindow, TabMovesThroughTheBoxesAndTheButtonInTabOrder)
{
    // The focus starts in edtWwert, so the list begins with the box after it and ends with the
    // step from the last control back to the first. Read-only boxes are stops like the others.
    const TWinControl *Expected[] = {Form->edtVkosten, Form->edtZsumme, Form->btnBerechne, Form->edtRabatt,
                                     Form->edtWwert};
    for (const TWinControl *Next : Expected) {
        Driver::Press(TKey::Tab);
        EXPECT_EQ(Driver::FocusedControl(), Next);
    }
    // From the first box backwards, which must wrap round to the last control.
    Driver::Press(TKey::BackTab);
    EXPECT_EQ(Driver::FocusedControl(), Form->edtRabatt);
}

TEST_F(MainWindow, TheDiscountBoxIsEditableAndOverwrittenByTheNextCalculation)
{
    // An empty text types nothing and only moves the focus, so that the keys that follow reach
    // this box.
    Driver::TypeInto(*Form->edtRabatt, "");
    Driver::Press(TKey::SelectAll);
    Driver::TypeInto(*Form->edtRabatt, "frei");
    EXPECT_EQ(Form->edtRabatt->GetText(), "frei");
    Calculate("5");
    // The text "frei" plays no part in the result: 5 * 0.015 = 0.075 is shown as 0,08, and the
    // total is 5 + 3.50.
    ExpectResults("3,50", "8,50", "0,08");
}

TEST_F(MainWindow, ScreenReadersNameEachBoxAfterItsLabel)
{
    // A label with the euro sign stands to the right of each box at the same height, so a name
    // taken from the wrong neighbour would show up here. The button is named by its own caption.
    const std::pair<const TControl *, const char *> Names[] = {{Form->edtWwert, "Warenwert"},
                                                               {Form->edtVkosten, "Versandkosten"},
                                                               {Form->edtRabatt, "Rabatt"},
                                                               {Form->edtZsumme, "Zahlsumme"},
                                                               {Form->btnBerechne, "Berechne"}};
    for (const auto &[Control, Name] : Names)
        EXPECT_EQ(Driver::AccessibleName(*Control), Name) << Control->Name();
}

} // namespace
