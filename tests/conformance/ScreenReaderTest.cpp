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

} // namespace
