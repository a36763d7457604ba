// The form-description reader, on a small form of the tests' own.
#include "framework/FormReader.h"
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"
#include "tests/support/Leftovers.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

class TTestForm : public TForm {
public:
    // The reader sets these three pointers through the PUBLISHED entries in BindingFor; nothing
    // sets them before. A description has to supply a control of the right class for each of them,
    // or the read fails, as the cases "field without control" and "field of the wrong class" show.
    TEdit *edtValue;
    TButton *btnGo;
    TLabel *lblValue;
    // Counts the calls of btnGoClick, so that a test can tell whether the handler named in a
    // description really was connected to the button.
    int Clicks = 0;
    void btnGoClick(TObject *) { ++Clicks; }

    explicit TTestForm(TComponent *Owner) : TForm(Owner) {}
};

// The class name here has to match the class in a description's first line (see the case "wrong
// form class") and appears in each error message that FormReaderRejects checks. A new field in
// this list needs a control in every description that is meant to be read, With included.
TFormBinding BindingFor(const char *Description)
{
    return {"TTestForm",
            Description,
            nullptr,
            {PUBLISHED(TTestForm, edtValue), PUBLISHED(TTestForm, btnGo), PUBLISHED(TTestForm, lblValue)},
            {PUBLISHED(TTestForm, btnGoClick)}};
}

// Covers the string syntax as well as the properties. A doubled quote stands for one quote and a #
// inside quotes is plain text, giving "It's a #test". Outside quotes #8364 is a character code,
// U+20AC, so 'Preis in '#8364' '#8364 joins four pieces into "Preis in € €". The label names
// edtValue as its FocusControl before that control is described, so the name can only be resolved
// later.
const char *const GoodDescription = R"(object TestForm: TTestForm
  Left = 30
  Top = 40
  Width = 320
  Height = 200
  Caption = 'It''s a #test'
  Font.Style = [fsBold, fsItalic]
  PixelsPerInch = 96
  TextHeight = 13
  object lblValue: TLabel
    Caption = 'Preis in '#8364' '#8364
    FocusControl = edtValue
  end
  object edtValue: TEdit
    Left = -3
    Top = 8
    Width = 121
    Height = 22
    Text = ''
    ReadOnly = False
  end
  object btnGo: TButton
    OnClick = btnGoClick
  end
end
)";

// The form has no owner, so the returned pointer alone keeps it alive. When the reader throws, the
// exception passes to the caller and the half-built form is freed on the way; a test that wants to
// look at such a form must make it itself.
std::unique_ptr<TTestForm> Read(const char *Description)
{
    auto Form = std::make_unique<TTestForm>(nullptr);
    ReadFormDescription(*Form, BindingFor(Description));
    return Form;
}

TEST(FormReader, ReadsValuesAndBindsFieldsAndHandlers)
{
    const auto Form = Read(GoodDescription);
    EXPECT_EQ(Form->Name(), "TestForm");
    EXPECT_EQ(Form->Caption(), "It's a #test");
    EXPECT_TRUE(Form->Font().Bold);
    EXPECT_TRUE(Form->Font().Italic);
    EXPECT_FALSE(Form->Font().Underline); // only the styles the set names
    EXPECT_FALSE(Form->Font().StrikeOut);
    ASSERT_NE(Form->lblValue, nullptr);
    EXPECT_EQ(Form->lblValue->Caption(), "Preis in € €");
    EXPECT_EQ(Form->lblValue->FocusControl(), Form->edtValue);
    // The edit has no caption of its own: its accessible name is the caption of the label whose
    // FocusControl points to it. This holds the link in the toolkit, where the line before holds
    // only the pointer.
    EXPECT_EQ(Driver::AccessibleName(*Form->edtValue), "Preis in € €");
    // The form and a control on it are compared in the same way, through TControl. The Left of -3
    // also shows that a minus sign is read.
    for (const auto &[Control, Bounds] :
         {std::pair<TControl *, Driver::TRect>{Form.get(), {30, 40, 320, 200}}, {Form->edtValue, {-3, 8, 121, 22}}})
        EXPECT_EQ((Driver::TRect{Control->Left(), Control->Top(), Control->Width(), Control->Height()}), Bounds)
            << Control->Name();
    // Goes through OnClick, which the reader set from the name btnGoClick, and so ends in this
    // form's own counter.
    Form->btnGo->Click();
    EXPECT_EQ(Form->Clicks, 1);
}

// One refused description. The members are bare pointers, so a text built at run time must be held
// by an object that outlives the tests.
struct TBadDescription {
    const char *What;
    const char *Text;
    int Line;
    const char *Message; // part of the message
};

// GoogleTest finds this by overload and prints the case's description in failure messages; without
// it the struct would be shown as raw bytes.
void PrintTo(const TBadDescription &Case, std::ostream *Out) { *Out << Case.What; }

class FormReaderRejects : public ::testing::TestWithParam<TBadDescription> {};

TEST_P(FormReaderRejects, NamingTheLine)
{
    const TBadDescription &Case = GetParam();
    try {
        Read(Case.Text);
        // Reached only when the read raised nothing. FAIL records the failure and returns from the
        // test, so the handler below does not take it for the expected error.
        FAIL() << "accepted";
    } catch (const Exception &E) {
        EXPECT_NE(E.Message().find("Formularbeschreibung TTestForm, Zeile " + std::to_string(Case.Line) + ":"),
                  std::string::npos)
            << E.Message();
        EXPECT_NE(E.Message().find(Case.Message), std::string::npos) << E.Message();
    }
}

// A description that is right but for what the case puts into its line 3.
std::string With(const char *Line3)
{
    return std::string("object TestForm: TTestForm\n  object edtValue: TEdit\n") + Line3 +
           "\n  end\n  object btnGo: TButton\n  end\n  object lblValue: TLabel\n  end\nend\n";
}

// The table below takes c_str() of these strings, so they are objects at namespace scope:
// temporaries would be gone before the tests run.
const std::string MissingEquals = With("    Left 5");
const std::string UnknownProperty = With("    Colour = clBtnFace");
const std::string WrongValueType = With("    Left = 'links'");
const std::string UnclosedString = With("    Text = 'abc");
// The handler exists and a button accepts OnClick, so the refusal can come only from the edit not
// having that event.
const std::string UnknownHandlerOnEdit = With("    OnClick = btnGoClick");
const std::string UnknownColor = With("    Color = clPurple");
// 55296 is U+D800, the first surrogate, and 57343 in the next case is U+DFFF, the last. Both ends
// are refused; their outer neighbours 55295 and 57344 are accepted in
// ReadsCharacterCodesUpToTheLastOfUnicode.
const std::string BadCharacterCode = With("    Text = #55296");
const std::string LastSurrogateCode = With("    Text = #57343");
// 1114112 is 0x110000, one more than the last code point U+10FFFF.
const std::string CodeBeyondUnicode = With("    Text = #1114112");
const std::string TwoValues = With("    Left = 5 6");
const std::string NoValue = With("    Left =");
// Twenty digits do not fit into 64 bits, so this is refused as no valid integer at all. The two
// values just past a million below are valid integers and get the property's message instead.
const std::string TooLargeInteger = With("    Left = 99999999999999999999");
const std::string TextAfterString = With("    Text = 'a' b");
// One past the limit of 1000000 that ReadsIntegersToTheEndsOfTheirRange accepts; the next case
// does the same on the negative side.
const std::string IntegerBeyondTheRange = With("    Left = 1000001");
const std::string IntegerBelowTheRange = With("    Left = -1000001");
const std::string NumberForText = With("    Text = 5");
// Refused for its kind, a string where an identifier belongs, although the word is right. Yes in
// the next case is an identifier but neither True nor False, and so gets another message.
const std::string StringForFlag = With("    ReadOnly = 'True'");
const std::string WordForFlag = With("    ReadOnly = Yes");
// fsBold is a known style, so only the missing brackets can be the fault here.
const std::string StyleWithoutSet = With("    Font.Style = fsBold");
const std::string UnknownStyle = With("    Font.Style = [fsBold, fsBlink]");
const std::string OtherCharset = With("    Font.Charset = ANSI_CHARSET");

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Errors, FormReaderRejects, ::testing::Values(
    TBadDescription{"missing equals sign", MissingEquals.c_str(), 3, "„=“ erwartet"},
    TBadDescription{"unknown property", UnknownProperty.c_str(), 3, "unbekannte Eigenschaft „Colour“"},
    TBadDescription{"wrong value type", WrongValueType.c_str(), 3, "erwartet eine ganze Zahl"},
    TBadDescription{"unclosed string", UnclosedString.c_str(), 3, "ohne schließendes"},
    TBadDescription{"handler on a control without the event", UnknownHandlerOnEdit.c_str(), 3, "unbekannte Eigenschaft „OnClick“"},
    TBadDescription{"unknown colour", UnknownColor.c_str(), 3, "unbekannte Farbe"},
    TBadDescription{"surrogate character code", BadCharacterCode.c_str(), 3, "Zeichencode"},
    TBadDescription{"last surrogate character code", LastSurrogateCode.c_str(), 3, "Zeichencode"},
    TBadDescription{"character code beyond Unicode", CodeBeyondUnicode.c_str(), 3, "Zeichencode"},
    TBadDescription{"two values", TwoValues.c_str(), 3, "unerwarteter Text „6“"},
    TBadDescription{"no value", NoValue.c_str(), 3, "ein Wert erwartet"},
    TBadDescription{"integer too large", TooLargeInteger.c_str(), 3, "keine gültige ganze Zahl"},
    TBadDescription{"text after a string", TextAfterString.c_str(), 3, "unerwarteter Text „b“"},
    TBadDescription{"integer beyond the range", IntegerBeyondTheRange.c_str(), 3, "„Left“ erwartet eine ganze Zahl"},
    TBadDescription{"integer below the range", IntegerBelowTheRange.c_str(), 3, "„Left“ erwartet eine ganze Zahl"},
    TBadDescription{"number for a text", NumberForText.c_str(), 3, "„Text“ erwartet eine Zeichenkette"},
    TBadDescription{"string for a flag", StringForFlag.c_str(), 3, "„ReadOnly“ erwartet einen Bezeichner"},
    TBadDescription{"word for a flag", WordForFlag.c_str(), 3, "„ReadOnly“ erwartet True oder False"},
    TBadDescription{"style without brackets", StyleWithoutSet.c_str(), 3, "erwartet eine Menge"},
    TBadDescription{"unknown style", UnknownStyle.c_str(), 3, "unbekannter Schriftstil „fsBlink“"},
    TBadDescription{"another character set", OtherCharset.c_str(), 3, "nur DEFAULT_CHARSET"},
    TBadDescription{"control inside a label",
                    "object TestForm: TTestForm\n  object lblValue: TLabel\n    object edtValue: TEdit\n    end\n  end\nend\n", 3,
                    "TLabel kann keine Steuerelemente enthalten"},
    TBadDescription{"nested control without field",
                    "object TestForm: TTestForm\n  object edtValue: TEdit\n    object edtOther: TEdit\n    end\n  end\nend\n", 3,
                    "„edtOther“ ist kein Feld von TTestForm"},
    TBadDescription{"another designed density", "object TestForm: TTestForm\n  PixelsPerInch = 120\nend\n", 2,
                    "nur PixelsPerInch = 96"},
    TBadDescription{"text height that is no number", "object TestForm: TTestForm\n  TextHeight = 'hoch'\nend\n", 2,
                    "erwartet eine ganze Zahl"},
    TBadDescription{"unknown class", "object TestForm: TTestForm\n  object edtValue: TMemo\n  end\nend\n", 2,
                    "unbekannte Klasse „TMemo“"},
    TBadDescription{"unknown handler",
                    "object TestForm: TTestForm\n  object btnGo: TButton\n    OnClick = btnStopClick\n  end\nend\n", 3,
                    "unbekannte Ereignisbehandlung „btnStopClick“"},
    TBadDescription{"field without control",
                    "object TestForm: TTestForm\n  object edtValue: TEdit\n  end\n  object btnGo: TButton\n  end\nend\n", 1,
                    "kein Steuerelement für das Feld „lblValue“"},
    TBadDescription{"control without field", "object TestForm: TTestForm\n  object edtOther: TEdit\n  end\nend\n", 2,
                    "„edtOther“ ist kein Feld von TTestForm"},
    TBadDescription{"field of the wrong class",
                    "object TestForm: TTestForm\n  object edtValue: TButton\n  end\n  object btnGo: TButton\n  end\n"
                    "  object lblValue: TLabel\n  end\nend\n", 1, "passt nicht"},
    TBadDescription{"focus control that does not exist",
                    "object TestForm: TTestForm\n  object lblValue: TLabel\n    FocusControl = edtNothing\n  end\nend\n", 3,
                    "kein fokussierbares Steuerelement „edtNothing“"},
    TBadDescription{"missing end", "object TestForm: TTestForm\n  object edtValue: TEdit\n  end\n", 3, "„end“ fehlt"},
    TBadDescription{"text after the end", "object TestForm: TTestForm\nend\nend\n", 3, "nach dem letzten"},
    TBadDescription{"wrong form class", "object TestForm: TOtherForm\nend\n", 1, "nicht für TTestForm"},
    TBadDescription{"empty description", "\n  \n", 2, "leer"},
    TBadDescription{"no object keyword", "objekt TestForm: TTestForm\nend\n", 1, "„object“ erwartet"},
    TBadDescription{"text after a class name", "object TestForm: TTestForm extra\nend\n", 1, "unerwarteter Text „extra“"},
    TBadDescription{"name that starts with a digit", "object 9Form: TTestForm\nend\n", 1, "ein Name erwartet"},
    TBadDescription{"dotted name", "object TestForm: TTestForm\n  object edt.Value: TEdit\n  end\nend\n", 2, "„:“ erwartet"},
    TBadDescription{"duplicate name",
                    "object TestForm: TTestForm\n  object edtValue: TEdit\n  end\n  object edtValue: TEdit\n  end\nend\n", 4,
                    "schon vergeben"}));
// clang-format on

// As a description saved on Windows or edited by hand may come: CR LF line ends, tabs, trailing
// blanks.
TEST(FormReader, ReadsWindowsLineEndsAndTrailingBlanks)
{
    // A CR or blank left at a line end would show up as unexpected text after a value, a class
    // name or an end. The tab after 'Titel' and the blank after 7 test this for a string and for a
    // number.
    const auto Form = Read("object TestForm: TTestForm \r\n"
                           "\tCaption = 'Titel'\t\r\n"
                           "  object lblValue: TLabel\r\n"
                           "  end  \r\n"
                           "  object edtValue: TEdit\r\n"
                           "    Left = 7 \r\n"
                           "  end\r\n"
                           "  object btnGo: TButton\r\n"
                           "  end\r\n"
                           "end \r\n");
    EXPECT_EQ(Form->Caption(), "Titel");
    EXPECT_EQ(Form->edtValue->Left(), 7);
}

// Character codes up to the last of Unicode, on both sides of the surrogates.
TEST(FormReader, ReadsCharacterCodesUpToTheLastOfUnicode)
{
    // Three codes in a row without quotes form one string: 55295 is U+D7FF and 57344 is U+E000,
    // the neighbours of the surrogate range, and 1114111 is U+10FFFF.
    const auto Form = Read("object TestForm: TTestForm\n"
                           "  Caption = #55295#57344#1114111\n"
                           "  object lblValue: TLabel\n  end\n"
                           "  object edtValue: TEdit\n  end\n"
                           "  object btnGo: TButton\n  end\n"
                           "end\n");
    EXPECT_EQ(Form->Caption(), "\uD7FF\uE000\U0010FFFF");
}

// Places and sizes up to a million pixels either way.
TEST(FormReader, ReadsIntegersToTheEndsOfTheirRange)
{
    const auto Form = Read("object TestForm: TTestForm\n"
                           "  object lblValue: TLabel\n  end\n"
                           "  object edtValue: TEdit\n    Left = -1000000\n    Top = 1000000\n  end\n"
                           "  object btnGo: TButton\n  end\n"
                           "end\n");
    EXPECT_EQ(Form->edtValue->Left(), -1'000'000);
    EXPECT_EQ(Form->edtValue->Top(), 1'000'000);
}

// The designed tab order and tab stops decide where the focus starts when the form is shown,
// whichever order the controls stand in: a tab order counts also the controls described later.
TEST(FormReader, TheDesignedTabOrderAndTabStopsPlaceTheFirstFocus)
{
    // Each piece starts inside edtValue and stops inside btnGo, whose end is added below. In turn:
    // the button asks for place 0 although it is described second; the edit asks for place 1
    // before the button has been described; both are given; the edit is no tab stop, which leaves
    // the focus to the button.
    for (const char *Lines :
         {"  end\n  object btnGo: TButton\n    TabOrder = 0\n", "    TabOrder = 1\n  end\n  object btnGo: TButton\n",
          "    TabOrder = 1\n  end\n  object btnGo: TButton\n    TabOrder = 0\n",
          "    TabStop = False\n  end\n  object btnGo: TButton\n"}) {
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for c_str() to stay valid throughout Read.
        const auto Form = Read((std::string("object TestForm: TTestForm\n"
                                            "  object lblValue: TLabel\n  end\n"
                                            "  object edtValue: TEdit\n") +
                                Lines + "  end\nend\n")
                                   .c_str());
        Driver::ShowAndActivate(*Form);
        EXPECT_EQ(Driver::FocusedControl(), Form->btnGo) << Lines;
    }
}

// The font's colour is the one the text is drawn in, also when given after the font's other
// parts: strokes wide enough to have pixels of the colour itself, not only of its edges.
TEST(FormReader, AFontColourIsTheColourOfTheDrawnText)
{
    // The three channels differ from one another, so exchanging red and blue anywhere between
    // reading and drawing would give another colour and fail the count. The colour goes into the
    // description as a decimal number through std::to_string.
    const TColor Crimson = ColorOfRgb(200, 20, 90);
    const auto Form = Read(("object TestForm: TTestForm\n"
                            "  object lblValue: TLabel\n  end\n"
                            "  object edtValue: TEdit\n"
                            "    Width = 200\n    Height = 40\n    Text = 'Warenwert'\n"
                            "    Font.Name = 'Tahoma'\n    Font.Height = -24\n    Font.Style = [fsBold]\n"
                            "    Font.Color = " +
                            std::to_string(Crimson) +
                            "\n"
                            "  end\n"
                            "  object btnGo: TButton\n  end\n"
                            "end\n")
                               .c_str());
    Driver::ShowAndActivate(*Form);
    // How many pixels are fully covered depends on the font and how it is drawn, so only a lower
    // bound is checked.
    EXPECT_GT(Driver::PictureOf(*Form->edtValue).CountOf(Crimson), 20);
}

// A control described inside another is made on it.
TEST(FormReader, MakesANestedControlOnItsContainer)
{
    const auto Form = Read("object TestForm: TTestForm\n"
                           "  object lblValue: TLabel\n  end\n"
                           "  object edtValue: TEdit\n"
                           "    object btnGo: TButton\n    end\n"
                           "  end\n"
                           "end\n");
    ASSERT_NE(Form->btnGo, nullptr);
    // Nesting changes the parent only: btnGo is still bound to the form's field of that name. A
    // label, by contrast, refuses controls inside it, as "control inside a label" shows.
    EXPECT_EQ(Form->btnGo->Parent(), Form->edtValue);
}

// A colour is one of the named system colours or a number.
TEST(FormReader, ReadsAColourGivenAsANumber)
{
    const auto Form = Read("object TestForm: TTestForm\n"
                           "  Color = 255\n"
                           "  object lblValue: TLabel\n  end\n"
                           "  object edtValue: TEdit\n  end\n"
                           "  object btnGo: TButton\n  end\n"
                           "end\n");
    EXPECT_EQ(Form->Color(), static_cast<TColor>(255));
}

TEST(FormReader, AFailedReadLeavesNothingBehind)
{
    // Made here and not through Read, which would free the form as the exception passes, leaving
    // no components to count.
    auto Form = std::make_unique<TTestForm>(nullptr);
    EXPECT_THROW(ReadFormDescription(*Form, BindingFor(UnknownProperty.c_str())), Exception);
    EXPECT_GT(Form->ComponentCount(), 0); // the error came after the first control was made
    // The controls made before the error go with the form, widgets and windows included: a
    // control left over keeps its widget, which the toolkit still lists.
    Form.reset();
    EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{});
}

} // namespace
