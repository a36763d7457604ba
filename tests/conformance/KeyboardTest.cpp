// Which keys click a button on every backend: Space and Enter on the focused button, nothing
// anywhere else, because no button is a default button.
#include "ConformanceFixture.h"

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

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ConformanceKey, ::testing::Values(
    TKeyCase{"SpaceOnTheButton", TKey::Space, true, 1}, TKeyCase{"ReturnOnTheButton", TKey::Return, true, 1},
    TKeyCase{"KeypadEnterOnTheButton", TKey::KeypadEnter, true, 1}, TKeyCase{"SpaceInTheBox", TKey::Space, false, 0},
    TKeyCase{"ReturnInTheBox", TKey::Return, false, 0}, TKeyCase{"KeypadEnterInTheBox", TKey::KeypadEnter, false, 0}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

} // namespace
