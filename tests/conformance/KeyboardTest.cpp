// Which keys click a button on every backend: Space and Enter on the focused button, nothing
// anywhere else, because no button is a default button, not even after Tab has passed one; which
// controls Tab stops at, and that a click gives the focus to any of them.
#include "ConformanceFixture.h"

#include <functional>
#include <ostream>

namespace {

using Driver::TKey;

struct TKeyCase {
    const char *Name;
    TKey Key;
    bool OnButton; // the focus on the button, otherwise in the box
    int Clicks;
};

void PrintTo(const TKeyCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ConformanceKey : public Conformance, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(ConformanceKey, ClicksOnlyTheFocusedButton)
{
    TWinControl &Focused = GetParam().OnButton ? static_cast<TWinControl &>(*Button) : *Edit;
    Focused.SetFocus();
    Driver::ProcessEvents();
    ASSERT_EQ(Driver::FocusedControl(), &Focused);
    Driver::Press(GetParam().Key);
    Driver::ProcessEvents();
    EXPECT_EQ(Clicks, GetParam().Clicks);
}

// Tabbing onto a button makes it the default for a moment where the toolkit has dialog keys (on
// Win32, the dialog manager's): leaving it by Tab must not leave Enter clicking it from a box.
TEST_F(Conformance, EnterClicksTheButtonReachedByTabButNotOnceTabHasLeftIt)
{
    Edit->SetFocus();
    Driver::ProcessEvents();
    Driver::Press(TKey::Tab);
    ASSERT_EQ(Driver::FocusedControl(), Button);
    Driver::Press(TKey::Return);
    EXPECT_EQ(Clicks, 1);
    Driver::Press(TKey::Tab);
    ASSERT_EQ(Driver::FocusedControl(), Edit);
    Driver::TypeInto(*Edit, "0");
    Driver::Press(TKey::Return);
    EXPECT_EQ(Clicks, 1);
}

// A form that another one took the activation from leaves that one active, and when it is active
// again it gives the focus back to its control that had it.
TEST_F(Conformance, AFormActiveAgainGivesTheFocusBackToItsControlThatHadIt)
{
    Button->SetFocus();
    THiddenForm Other;
    auto *OtherEdit = Other.Add<TEdit>(10, 10, 100, 21);
    Driver::ShowAndActivate(Other);
    Driver::ProcessEvents();
    EXPECT_EQ(Driver::FocusedControl(), OtherEdit);
    Driver::Activate(Form);
    EXPECT_EQ(Driver::FocusedControl(), Button);
}

// Two boxes and a button on a form not shown yet, and where the focus goes from one of them.
class ConformanceTabStop : public ::testing::Test {
protected:
    // The control with the focus once From has had it and Action has been done there.
    static TWinControl *FocusAfter(TWinControl &From, const std::function<void()> &Action)
    {
        From.SetFocus();
        Driver::ProcessEvents();
        Action();
        Driver::ProcessEvents();
        return Driver::FocusedControl();
    }
    static TWinControl *AfterTab(TWinControl &From)
    {
        return FocusAfter(From, [] { Driver::Press(TKey::Tab); });
    }

    THiddenForm Form;
    TEdit *First = Form.Add<TEdit>(20, 20, 200, 25);
    TEdit *Second = Form.Add<TEdit>(20, 60, 200, 25);
    TButton *Button = Form.Add<TButton>(20, 100, 200, 25);
};

// A control without a tab stop is passed over by Tab, whether it lost the stop before its form was
// shown or after.
TEST_F(ConformanceTabStop, TabPassesOverAControlWithoutATabStop)
{
    Second->SetTabStop(false);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(AfterTab(*First), Button);
    Second->SetTabStop(true);
    Button->SetTabStop(false);
    EXPECT_EQ(AfterTab(*First), Second);
    EXPECT_EQ(AfterTab(*Second), First);
}

// Without a tab stop a control is still a place for the focus: a click into it puts the focus
// there, a box's and a button's alike, whether it lost the stop before its form was shown or after.
TEST_F(ConformanceTabStop, AClickGivesTheFocusToAControlWithoutATabStop)
{
    First->SetTabStop(false);
    Driver::ShowAndActivate(Form);
    Button->SetTabStop(false);
    for (TWinControl *Control : std::initializer_list<TWinControl *>{First, Button})
        EXPECT_EQ(FocusAfter(*Second, [Control] { Driver::Click(*Control); }), Control)
            << (Control == First ? "box" : "button");
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ConformanceKey, ::testing::Values(
    TKeyCase{"SpaceOnTheButton", TKey::Space, true, 1}, TKeyCase{"ReturnOnTheButton", TKey::Return, true, 1},
    TKeyCase{"KeypadEnterOnTheButton", TKey::KeypadEnter, true, 1}, TKeyCase{"SpaceInTheBox", TKey::Space, false, 0},
    TKeyCase{"ReturnInTheBox", TKey::Return, false, 0}, TKeyCase{"KeypadEnterInTheBox", TKey::KeypadEnter, false, 0},
    TKeyCase{"BackspaceOnTheButton", TKey::Backspace, true, 0}, TKeyCase{"KeypadDecimalOnTheButton", TKey::KeypadDecimalPoint, true, 0}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

} // namespace
