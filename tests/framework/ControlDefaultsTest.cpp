// What a control is before anything is set: at 0,0 without a size, so that setting one of its
// bounds moves or sizes only that one; and an edit box takes typing, as its ReadOnly says.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TBoundCase {
    const char *Name;
    void (TControl::*Set)(int);
    Driver::TRect Shown;
};

void PrintTo(const TBoundCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ControlDefaults : public ::testing::TestWithParam<TBoundCase> {};

TEST_P(ControlDefaults, OneBoundSetLeavesTheOthersAtZero)
{
    TForm Form(nullptr);
    Form.SetBounds(150, 90, 400, 300);
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    (Button->*GetParam().Set)(30);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(Driver::ShownBounds(*Button), GetParam().Shown);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Bounds, ControlDefaults, ::testing::Values(
    TBoundCase{"Left", &TControl::SetLeft, {30, 0, 0, 0}},
    TBoundCase{"Top", &TControl::SetTop, {0, 30, 0, 0}},
    TBoundCase{"Width", &TControl::SetWidth, {0, 0, 30, 0}},
    TBoundCase{"Height", &TControl::SetHeight, {0, 0, 0, 30}}),
    [](const auto &Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(EditDefaults, ANewEditTakesTypingAndSaysItIsNotReadOnly)
{
    TForm Form(nullptr);
    Form.SetBounds(150, 90, 400, 300);
    auto *Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(20, 20, 200, 21);
    Driver::ShowAndActivate(Form);
    Driver::TypeInto(*Edit, "12");
    EXPECT_EQ(Edit->GetText(), "12");
    EXPECT_FALSE(Edit->ReadOnly());
}

} // namespace
