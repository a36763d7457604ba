// An owner frees what it owns exactly once, and a control frees its widget with it.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/qt/QtHandle.h"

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

TEST(Ownership, AFormFreesItsControlsAndTheirWidgets)
{
    auto *Form = new TForm(Application);
    auto *Edit = new TEdit(Form);
    Edit->SetParent(Form);
    auto *Label = new TLabel(Form);
    Label->SetParent(Form);
    Label->SetFocusControl(Edit);
    const QPointer<QWidget> Widgets[] = {WidgetOf(*Form), WidgetOf(*Edit), WidgetOf(*Label)};
    const int Before = Application->ComponentCount();
    delete Form;
    EXPECT_EQ(Application->ComponentCount(), Before - 1);
    for (const auto &Widget : Widgets)
        EXPECT_TRUE(Widget.isNull());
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
    ASSERT_NE(WidgetOf(*Edit), nullptr);
    Edit->SetText("still here");
    EXPECT_EQ(Edit->GetText(), "still here");
}

TEST(Ownership, TheMainFormForgetsAFreedForm)
{
    // CreateForm makes the first form the main form; freeing it must not leave a dangling one.
    struct TEmptyForm : TForm {
        using TForm::TForm;
    };
    auto *Form = new TEmptyForm(Application);
    delete Form;
    EXPECT_NE(Application->MainForm(), Form);
}

TEST(TabOrder, SettingATabOrderMovesTheControlAndRenumbersTheOthers)
{
    TForm Form(nullptr);
    TEdit *Edits[3];
    for (auto &Edit : Edits) {
        Edit = new TEdit(&Form);
        Edit->SetParent(&Form);
    }
    Edits[2]->SetTabOrder(0);
    EXPECT_EQ(Edits[2]->TabOrder(), 0);
    EXPECT_EQ(Edits[0]->TabOrder(), 1);
    EXPECT_EQ(Edits[1]->TabOrder(), 2);
    Edits[2]->SetTabOrder(99);
    EXPECT_EQ(Edits[2]->TabOrder(), 2);
    EXPECT_EQ(WidgetOf(*Edits[1])->nextInFocusChain(), WidgetOf(*Edits[2]));
}

} // namespace
