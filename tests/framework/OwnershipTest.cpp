// An owner frees what it owns exactly once; the application forgets a freed main form; the tab
// order follows SetTabOrder and Show, not the order the controls were made or parented in.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the order in which components are freed.
class TCounted : public TComponent {
public:
    TCounted(TComponent *Owner, int Id, std::vector<int> &Freed) : TComponent(Owner), FId(Id), FFreed(Freed) {}
    ~TCounted() override { FFreed.push_back(FId); }

private:
    int FId;
    std::vector<int> &FFreed;
};

TEST(Ownership, AnOwnerFreesWhatItOwnsOnceLastFirstAfterItself)
{
    std::vector<int> Freed;
    auto *Root = new TCounted(nullptr, 0, Freed);
    auto *First = new TCounted(Root, 1, Freed);
    new TCounted(First, 11, Freed);
    new TCounted(Root, 2, Freed);
    EXPECT_EQ(Root->ComponentCount(), 2);
    delete Root;
    EXPECT_EQ(Freed, (std::vector<int>{0, 2, 1, 11})); // a destructor's body runs before its owned ones go
}

TEST(Ownership, FreeingAnOwnedComponentTakesItFromItsOwner)
{
    std::vector<int> Freed;
    TCounted Root(nullptr, 0, Freed);
    auto *Child = new TCounted(&Root, 1, Freed);
    Child->SetName("Child");
    EXPECT_EQ(Root.FindComponent("Child"), Child);
    delete Child;
    EXPECT_EQ(Root.ComponentCount(), 0);
    EXPECT_EQ(Root.FindComponent("Child"), nullptr);
}

TEST(Ownership, AControlOwnedElsewhereSurvivesItsParent)
{
    TForm Owner(nullptr);
    auto *Panel = new TForm(nullptr);
    auto *Edit = new TEdit(&Owner);
    Edit->SetParent(Panel);
    EXPECT_EQ(Panel->TabList().size(), 1u);
    delete Panel;
    EXPECT_EQ(Edit->Parent(), nullptr);
    Edit->SetText("still here");
    EXPECT_EQ(Edit->GetText(), "still here");
}

// A form class of its own with an empty description, to become the application's main form.
class TEmptyForm : public TForm {
public:
    using TForm::TForm;
};

const TFormBinding &FormBindingOf(const TEmptyForm *)
{
    static const TFormBinding Binding{"TEmptyForm", "object EmptyForm: TEmptyForm\nend\n", nullptr, {}, {}};
    return Binding;
}

TEST(Ownership, TheMainFormForgetsAFreedForm)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    TEmptyForm *Form = nullptr;
    Application->CreateForm(Form);
    ASSERT_EQ(Application->MainForm(), Form);
    delete Form;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// The keyboard follows the tab order: Tab from each control in Order reaches the next one.
void ExpectTabGoesThrough(const std::vector<TEdit *> &Order)
{
    for (std::size_t I = 0; I + 1 < Order.size(); ++I) {
        Order[I]->SetFocus();
        Driver::Press(Driver::TKey::Tab);
        EXPECT_EQ(Driver::FocusedControl(), Order[I + 1]) << "after " << I;
    }
}

TEST(TabOrder, SettingATabOrderMovesTheControlAndRenumbersTheOthers)
{
    TForm Form(nullptr);
    TEdit *Edits[3];
    for (auto &Edit : Edits) {
        Edit = new TEdit(&Form);
        Edit->SetParent(&Form);
    }
    Driver::ShowAndActivate(Form);
    Edits[2]->SetTabOrder(0);
    EXPECT_EQ(Edits[2]->TabOrder(), 0);
    EXPECT_EQ(Edits[0]->TabOrder(), 1);
    EXPECT_EQ(Edits[1]->TabOrder(), 2);
    ExpectTabGoesThrough({Edits[2], Edits[0], Edits[1]});
    Edits[2]->SetTabOrder(99);
    EXPECT_EQ(Edits[2]->TabOrder(), 2);
    ExpectTabGoesThrough({Edits[0], Edits[1], Edits[2]});
    // Not a rotation of the order the controls were made in: only the chain set here gives it.
    Edits[0]->SetTabOrder(1);
    ExpectTabGoesThrough({Edits[1], Edits[0], Edits[2]});
}

// A control keeps its place when given the parent it has, and one that leaves its parent, by
// being freed or taken off, leaves the tab chain: the others close up.
TEST(TabOrder, AControlThatLeavesItsParentLeavesTheTabChain)
{
    TForm Form(nullptr);
    TEdit *Edits[4];
    for (auto &Edit : Edits) {
        Edit = new TEdit(&Form);
        Edit->SetParent(&Form);
    }
    Driver::ShowAndActivate(Form);
    Edits[1]->SetParent(&Form);
    EXPECT_EQ(Edits[1]->TabOrder(), 1);
    ExpectTabGoesThrough({Edits[0], Edits[1], Edits[2], Edits[3]});
    delete Edits[1];
    EXPECT_EQ(Edits[2]->TabOrder(), 1);
    Edits[3]->SetParent(nullptr);
    EXPECT_EQ(Edits[3]->TabOrder(), -1);
    Edits[2]->SetTabOrder(0);
    EXPECT_EQ(Edits[0]->TabOrder(), 1);
    ExpectTabGoesThrough({Edits[2], Edits[0]});
    // A control added now takes the last place, in the real chain too.
    auto *Late = new TEdit(&Form);
    Late->SetParent(&Form);
    EXPECT_EQ(Late->TabOrder(), 2);
    ExpectTabGoesThrough({Edits[2], Edits[0], Late});
}

// Without a parent a control has no place in a tab chain, and asking for one changes nothing.
TEST(TabOrder, AControlWithoutAParentHasNone)
{
    TEdit Lone(nullptr);
    EXPECT_EQ(Lone.TabOrder(), -1);
    Lone.SetTabOrder(0);
    EXPECT_EQ(Lone.TabOrder(), -1);
}

// Setting the parent a control has already is no move: it keeps its place in the tab order, on
// the framework's side and for the keyboard, and stays shown where it was.
TEST(TabOrder, GivingAControlTheParentItHasChangesNothing)
{
    TForm Form(nullptr);
    TEdit *Edits[3];
    for (int I = 0; I < 3; ++I) {
        Edits[I] = new TEdit(&Form);
        Edits[I]->SetParent(&Form);
        Edits[I]->SetBounds(20, 20 + 40 * I, 200, 25);
    }
    Driver::ShowAndActivate(Form);
    Edits[2]->SetTabOrder(0);
    for (TEdit *Edit : {Edits[2], Edits[0]}) {
        Edit->SetParent(&Form);
        Driver::ProcessEvents();
        EXPECT_EQ(Edits[2]->TabOrder(), 0);
        EXPECT_EQ(Edits[0]->TabOrder(), 1);
        EXPECT_EQ(Edits[1]->TabOrder(), 2);
        EXPECT_EQ(Form.TabList(), (std::vector<TWinControl *>{Edits[2], Edits[0], Edits[1]}));
        ExpectTabGoesThrough({Edits[2], Edits[0], Edits[1], Edits[2]});
        EXPECT_TRUE(Driver::IsShown(*Edit));
        EXPECT_EQ(Driver::ShownBounds(*Edits[0]), (Driver::TRect{20, 20, 200, 25}));
    }
}

// Show puts the focus on the first control in tab order that has a tab stop: not the first one
// made, and not one without a stop even when it comes first.
TEST(TabOrder, ShowFocusesTheFirstControlInTabOrderWithATabStop)
{
    struct TCase {
        const char *What;
        std::vector<int> TabOrder; // the edits, by the order they were made in, in their tab order
        std::vector<int> WithoutStop;
        int Focused;
    };
    // clang-format off
    const TCase Cases[] = {
        {"as made", {0, 1, 2}, {}, 0},
        {"the last made first in tab order", {2, 0, 1}, {}, 2},
        {"the first in tab order without a stop", {2, 0, 1}, {2}, 0},
        {"the first two without a stop", {1, 2, 0}, {1, 2}, 0},
    };
    // clang-format on
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        TForm Form(nullptr);
        Form.SetBounds(150, 90, 400, 300);
        TEdit *Edits[3];
        for (int I = 0; I < 3; ++I) {
            Edits[I] = new TEdit(&Form);
            Edits[I]->SetParent(&Form);
            Edits[I]->SetBounds(20, 20 + 40 * I, 200, 25);
        }
        for (std::size_t Position = 0; Position < Case.TabOrder.size(); ++Position)
            Edits[Case.TabOrder[Position]]->SetTabOrder(static_cast<int>(Position));
        for (int Index : Case.WithoutStop)
            Edits[Index]->SetTabStop(false);
        Driver::ShowAndActivate(Form);
        EXPECT_EQ(Driver::FocusedControl(), Edits[Case.Focused]);
    }
}

} // namespace
