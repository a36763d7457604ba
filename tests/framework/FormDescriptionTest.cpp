// The form-description parser on its own: a description reads the same with the line ends of
// either platform, as a checkout that converts them (git's autocrlf) gives it.
#include "framework/FormDescription.h"
#include "reference/DescriptionWriter.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

extern const char TForm1Description[]; // ui/TForm1.form, embedded at build time

namespace {

std::string WithCrLf(const std::string &Text)
{
    std::string Out;
    for (const char C : Text)
        Out += C == '\n' ? std::string("\r\n") : std::string(1, C);
    return Out;
}

// The message of the error the description raises, or nothing when it parses.
std::optional<std::string> ErrorOf(const std::string &Text)
{
    try {
        ParseFormDescription(Text, "Test");
    } catch (const Exception &E) {
        return E.Message();
    }
    return std::nullopt;
}

TEST(FormDescription, TheMainWindowReadsTheSameWithWindowsLineEnds)
{
    const std::string Lf = TForm1Description;
    ASSERT_EQ(Lf.find('\r'), std::string::npos) << "ui/TForm1.form is kept with LF line ends";
    const TDescriptionObject Tree = ParseFormDescription(Lf, "TForm1");
    const TDescriptionObject FromCrLf = ParseFormDescription(WithCrLf(Lf), "TForm1");
    EXPECT_TRUE(SameTree(FromCrLf, Tree)) << WrittenDescription(FromCrLf);
    EXPECT_EQ(FromCrLf.Children.size(), 13u);
    EXPECT_EQ(FromCrLf.Children.back().Line, Tree.Children.back().Line);
}

struct TLineEndCase {
    const char *What;
    std::string Text; // with LF line ends
};

void PrintTo(const TLineEndCase &Case, std::ostream *Out) { *Out << Case.What; }

class FormDescriptionWithCrLf : public ::testing::TestWithParam<TLineEndCase> {};

// The same tree, or the same message naming the same line: never a CR in a value or a message.
TEST_P(FormDescriptionWithCrLf, ReadsAsWithLf)
{
    const std::string &Lf = GetParam().Text;
    const std::string CrLf = WithCrLf(Lf);
    EXPECT_EQ(ErrorOf(CrLf), ErrorOf(Lf));
    if (!ErrorOf(Lf)) {
        const TDescriptionObject FromCrLf = ParseFormDescription(CrLf, "Test");
        EXPECT_TRUE(SameTree(FromCrLf, ParseFormDescription(Lf, "Test"))) << WrittenDescription(FromCrLf);
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Descriptions, FormDescriptionWithCrLf, ::testing::Values(
    TLineEndCase{"every kind of value at a line end", "object A: TA\n  N = -7\n  I = clBtnFace\n  S = 'x'#13#10'y'\n  E = []\n  F.Style = [fsBold, fsItalic]\nend\n"},
    TLineEndCase{"blank lines and no line end at the close", "\n\nobject A: TA\n\n  object B: TB\n  end\n\nend"},
    TLineEndCase{"text after a value", "object A: TA\n  Left = 5 x\nend\n"},
    TLineEndCase{"text after a string", "object A: TA\n  Caption = 'a' b\nend\n"},
    TLineEndCase{"a string that is not closed", "object A: TA\n  Caption = 'abc\nend\n"},
    TLineEndCase{"a missing end", "object A: TA\n  object B: TB\n  end\n"},
    TLineEndCase{"text after the last end", "object A: TA\nend\nend\n"},
    TLineEndCase{"nothing but blank lines", "\n  \n"}));
// clang-format on

// Each line holds one thing: anything after it is refused, naming its line.
TEST(FormDescription, RefusesTextAfterALinesLastWord)
{
    const std::pair<const char *, const char *> Cases[] = {
        {"object A: TA x\nend\n", "Zeile 1: unerwarteter Text „x“"},
        {"object A: TA\n  Left = 5 6\nend\n", "Zeile 2: unerwarteter Text „6“"},
        {"object A: TA\n  object B: TB\n  end B\nend\n", "Zeile 3: unerwarteter Text „B“"},
        {"object A: TA\nend.\n", "Zeile 2: unerwarteter Text „.“"},
    };
    for (const auto &[Text, Message] : Cases)
        EXPECT_EQ(ErrorOf(Text), std::string("Formularbeschreibung Test, ") + Message + ".") << Text;
}

// A CR inside quotes is no line end, but an editor shows it as one: it is written #13.
TEST(FormDescription, RefusesACarriageReturnInsideQuotes)
{
    EXPECT_EQ(ErrorOf("object A: TA\n  Caption = 'a\rb'\nend\n"),
              "Formularbeschreibung Test, Zeile 2: Wagenrücklauf in einer Zeichenkette; dafür „#13“ schreiben.");
    const TDescriptionObject Tree = ParseFormDescription("object A: TA\r\n  Caption = 'a'#13'b'\r\nend\r\n", "Test");
    ASSERT_EQ(Tree.Properties.size(), 1u);
    EXPECT_EQ(Tree.Properties[0].Value.Text, "a\rb");
}

} // namespace
