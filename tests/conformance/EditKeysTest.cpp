// What an edit box does with the user's keys on every backend: the keypad's decimal key types the
// settings' separator, a read-only box is a place to select and copy from, never to change, and
// a box keeps what its keys do on another form.
#include "ConformanceFixture.h"

#include "runtime/FormatSettings.h"

#include <ostream>

namespace {

using Driver::TKey;

struct TKeypadCase {
    const char *Name;
    const char *Separator;
    TKey Key;
};

void PrintTo(const TKeypadCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ConformanceKeypad : public Conformance, public ::testing::WithParamInterface<TKeypadCase> {
protected:
    void SetUp() override
    {
        Conformance::SetUp();
        Saved = FormatSettings;
        FormatSettings = TFormatSettings{GetParam().Separator};
    }
    void TearDown() override { FormatSettings = Saved; }

    TFormatSettings Saved;
};

// Whatever the layout puts on the key, it types the settings' separator at the caret, also one of
// more than one byte; in a read-only box it types nothing.
TEST_P(ConformanceKeypad, TheDecimalKeyTypesTheSeparatorOfTheSettingsIntoAnEditableBoxOnly)
{
    Edit->SetText("");
    Driver::TypeInto(*Edit, "120");
    Driver::Press(GetParam().Key);
    Driver::TypeInto(*Edit, "5");
    EXPECT_EQ(Edit->GetText(), AnsiString("120") + GetParam().Separator + "5");

    Edit->SetReadOnly(true);
    Edit->SetText("7");
    Driver::TypeInto(*Edit, "");
    Driver::Press(GetParam().Key);
    Driver::ProcessEvents();
    EXPECT_EQ(Edit->GetText(), "7");
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Separators, ConformanceKeypad, ::testing::Values(
    TKeypadCase{"CommaByThePointKey", ",", TKey::KeypadDecimalPoint},
    TKeypadCase{"CommaByTheCommaKey", ",", TKey::KeypadDecimalComma},
    TKeypadCase{"PointByThePointKey", ".", TKey::KeypadDecimalPoint},
    TKeypadCase{"PointByTheCommaKey", ".", TKey::KeypadDecimalComma},
    TKeypadCase{"ArabicByThePointKey", "\u066B", TKey::KeypadDecimalPoint}, // U+066B, two bytes
    TKeypadCase{"ArabicByTheCommaKey", "\u066B", TKey::KeypadDecimalComma}));
// clang-format on

// A read-only box takes the focus, and its text can be selected and copied to the clipboard; no
// key changes it, neither a typed one nor the deleting one.
TEST_F(Conformance, AReadOnlyBoxTakesTheFocusAndCopiesButDoesNotChange)
{
    Edit->SetReadOnly(true);
    Edit->SetText("118,69");
    Edit->SetFocus();
    Driver::ProcessEvents();
    ASSERT_EQ(Driver::FocusedControl(), Edit);
    Driver::TypeInto(*Edit, "99");
    Driver::Press(TKey::Backspace);
    EXPECT_EQ(Edit->GetText(), "118,69");
    Driver::SetClipboardText("vorher");
    Driver::Press(TKey::SelectAll);
    Driver::Press(TKey::Copy);
    EXPECT_EQ(Driver::ClipboardText(), "118,69");
}

// A box moved to another form keeps what the backend adds to its keys there: Ctrl+A selects all,
// a paste brings the whole clipboard text, the keypad's decimal key types the separator.
TEST_F(Conformance, ABoxMovedToAnotherFormKeepsWhatItsKeysDo)
{
    THiddenForm Other;
    Edit->SetParent(&Other);
    Driver::ShowAndActivate(Other);
    Edit->SetText("7");
    Driver::TypeInto(*Edit, "");
    Driver::Press(TKey::SelectAll);
    Driver::SetClipboardText("\r\n120\r\n");
    Driver::Press(TKey::Paste);
    // The key whose layout puts the other character on it, so that only the backend types the separator.
    Driver::Press(FormatSettings.DecimalSeparator == "," ? TKey::KeypadDecimalPoint : TKey::KeypadDecimalComma);
    Driver::ProcessEvents();
    EXPECT_EQ(Edit->GetText(), "\r\n120\r\n" + FormatSettings.DecimalSeparator);
}

} // namespace
