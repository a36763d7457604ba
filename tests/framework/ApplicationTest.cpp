// The application's run from start to end: a close request on the main form ends the event loop,
// one on another form does not, and the shut-down that follows frees every form with its controls
// and widgets, then the toolkit.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"
#include "tests/support/Leftovers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<AnsiString> FreedForms;
std::vector<AnsiString> ShownWhenFreed; // the forms whose windows were still on the screen then

// A form with a box and its label, which says when it is freed and whether its window was shown.
class TTrackedForm : public TForm {
public:
    TEdit *edtValue;
    TLabel *lblValue;
    using TForm::TForm;
    ~TTrackedForm() override
    {
        FreedForms.push_back(Name());
        if (Driver::IsShown(*this))
            ShownWhenFreed.push_back(Name());
    }
};

const TFormBinding &FormBindingOf(const TTrackedForm *)
{
    static const TFormBinding Binding{"TTrackedForm",
                                      "object TrackedForm: TTrackedForm\n"
                                      "  object lblValue: TLabel\n"
                                      "    Caption = 'Wert'\n"
                                      "    FocusControl = edtValue\n"
                                      "  end\n"
                                      "  object edtValue: TEdit\n"
                                      "  end\n"
                                      "end\n",
                                      nullptr,
                                      {PUBLISHED(TTrackedForm, edtValue), PUBLISHED(TTrackedForm, lblValue)},
                                      {}};
    return Binding;
}

TEST(Application, RunEndsWithACloseRequestOnTheMainFormAndFreesEveryForm)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    FreedForms.clear();
    TTrackedForm *Main = nullptr, *Other = nullptr;
    Application->CreateForm(Main);
    Application->CreateForm(Other);
    Main->SetName("Main");
    Other->SetName("Other");
    ASSERT_EQ(Application->MainForm(), Main);
    Driver::RequestClose(*Main);
    Application->Run(); // returns only when the request has ended the event loop
    EXPECT_EQ(FreedForms, (std::vector<AnsiString>{"Other", "Main"})); // the last created first
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{});
    // The run has shut the toolkit down; the tests after this one in the process need it again.
    EXPECT_FALSE(Driver::ToolkitIsUp());
    Application->Initialize();
    EXPECT_TRUE(Driver::ToolkitIsUp());
}

// The user closes another form: the program goes on with the main form on the screen, until the
// user closes that one too.
TEST(Application, ClosingAFormThatIsNotTheMainFormDoesNotEndTheRun)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    FreedForms.clear();
    ShownWhenFreed.clear();
    TTrackedForm *Main = nullptr, *Other = nullptr;
    Application->CreateForm(Main);
    Application->CreateForm(Other);
    Main->SetName("Main");
    Other->SetName("Other");
    Other->Show();
    Driver::RequestClose(*Other);
    bool WentOn = false, MainShown = false;
    Driver::WhenIdle(*Main, [&] {
        WentOn = true;
        MainShown = Driver::IsShown(*Main);
        Driver::RequestClose(*Main);
    });
    Application->Run();
    EXPECT_TRUE(WentOn);
    EXPECT_TRUE(MainShown);
    EXPECT_EQ(FreedForms, (std::vector<AnsiString>{"Other", "Main"}));
    EXPECT_EQ(ShownWhenFreed, std::vector<AnsiString>{});
    EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{});
    Application->Initialize();
}

} // namespace
