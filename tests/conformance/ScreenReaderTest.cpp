// Screen readers name each box after its label on every backend, whatever order the two were
// created in and however the tab order changes afterwards.
#include "ConformanceFixture.h"

namespace {

TEST_F(Conformance, EachBoxIsNamedAfterItsLabelInAnyOrder)
{
    // The box first, its label after it, and another pair the other way round.
    auto *Later = new TEdit(&Form);
    Later->SetParent(&Form);
    Later->SetBounds(120, 120, 200, 21);
    auto *LaterLabel = new TLabel(&Form);
    LaterLabel->SetParent(&Form);
    LaterLabel->SetBounds(20, 120, 90, 25);
    LaterLabel->SetText("Rabatt");
    LaterLabel->SetFocusControl(Later);
    EXPECT_EQ(Driver::AccessibleName(*Edit), "Warenwert");
    EXPECT_EQ(Driver::AccessibleName(*Later), "Rabatt");
    Later->SetTabOrder(0);
    Edit->SetTabOrder(2);
    EXPECT_EQ(Driver::AccessibleName(*Edit), "Warenwert");
    EXPECT_EQ(Driver::AccessibleName(*Later), "Rabatt");
    LaterLabel->SetText("Nachlass");
    EXPECT_EQ(Driver::AccessibleName(*Later), "Nachlass");
}

// A label handed on to another box names that one, and a box that another label takes is named
// after the new one: each box after the label that was given it last, set up before the form is
// shown, the labels made after their boxes, and whatever the tab order is.
TEST_F(Conformance, EachBoxIsNamedAfterTheLabelGivenItLast)
{
    THiddenForm Other;
    auto *First = Other.Add<TEdit>(120, 20, 200, 21);
    auto *Second = Other.Add<TEdit>(120, 60, 200, 21);
    auto *Third = Other.Add<TEdit>(120, 100, 200, 21);
    auto *HandedOn = Other.Add<TLabel>(20, 20, 90, 25);
    HandedOn->SetText("Menge");
    auto *Taking = Other.Add<TLabel>(20, 60, 90, 25);
    Taking->SetText("Preis");
    HandedOn->SetFocusControl(First);
    HandedOn->SetFocusControl(Second);
    Taking->SetFocusControl(Second);
    HandedOn->SetFocusControl(Third);
    Driver::ShowAndActivate(Other);
    EXPECT_EQ(Driver::AccessibleName(*Second), "Preis");
    EXPECT_EQ(Driver::AccessibleName(*Third), "Menge");
    for (TEdit *Ahead : {Third, Second, First}) {
        Ahead->SetTabOrder(0);
        EXPECT_EQ(Driver::AccessibleName(*Second), "Preis");
        EXPECT_EQ(Driver::AccessibleName(*Third), "Menge");
    }
}

} // namespace
