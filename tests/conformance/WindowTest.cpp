// Windows on every backend: a control without a parent is hidden, one moved while hidden shows at
// its new place, a form's place and size mean what Platform.h says for the backend, and a form the
// user closed can be shown again.
#include "ConformanceFixture.h"

namespace {

TEST_F(Conformance, AControlWithoutParentIsHiddenAndShownOnItsParent)
{
    auto *Box = new TEdit(&Form);
    auto *Caption = new TLabel(&Form);
    for (TControl *Control : std::initializer_list<TControl *>{Box, Caption}) {
        Driver::ProcessEvents();
        EXPECT_FALSE(Driver::IsShown(*Control));
        Control->SetParent(&Form);
        Driver::ProcessEvents();
        EXPECT_TRUE(Driver::IsShown(*Control));
        Control->SetParent(nullptr);
        Driver::ProcessEvents();
        EXPECT_FALSE(Driver::IsShown(*Control));
    }
}

// A control moved while its form is hidden, after the backend may have made its widget already
// (asking whether it is shown needs one), shows at its new place once the form is shown.
TEST(ConformanceWindow, AControlMovedWhileItsFormIsHiddenShowsAtItsNewPlace)
{
    THiddenForm Form;
    auto *Box = Form.Add<TEdit>(20, 20, 100, 21);
    EXPECT_FALSE(Driver::IsShown(*Box));
    Box->SetBounds(40, 50, 150, 25);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(Driver::ShownBounds(*Box), (Driver::TRect{40, 50, 150, 25}));
}

// A caption given while its form is hidden, after the backend may have made the label's widget
// already, shows whole once the form is shown: of a label on the form and of one on a control.
TEST(ConformanceWindow, ALabelGivenACaptionWhileItsFormIsHiddenFitsItWhenShown)
{
    THiddenForm Form;
    auto *OnForm = Form.Add<TLabel>(20, 20, 1, 1);
    auto *Box = Form.Add<TEdit>(20, 60, 300, 40);
    auto *OnBox = new TLabel(&Form);
    OnBox->SetParent(Box);
    OnBox->SetBounds(2, 2, 1, 1);
    for (TLabel *Label : {OnForm, OnBox}) {
        EXPECT_FALSE(Driver::IsShown(*Label));
        Label->SetText("Warenwert");
    }
    Driver::ShowAndActivate(Form);
    for (TLabel *Label : {OnForm, OnBox})
        EXPECT_GT(Driver::ShownBounds(*Label).Width, 30); // nine letters of the desktop's font
}

// Left and Top place the frame's outer corner; Width and Height size the frame on a backend whose
// forms are sized outside, the client area on one whose forms are sized inside. Exactly, both
// when shown and when moved afterwards.
TEST_F(Conformance, AFormsPlaceIsItsFrameAndItsSizeWhatTheBackendStates)
{
    for (const Driver::TRect Designed : {Driver::TRect{150, 90, 400, 300}, Driver::TRect{170, 120, 380, 260}}) {
        Form.SetBounds(Designed.Left, Designed.Top, Designed.Width, Designed.Height);
        // The place and size as this backend defines them.
        const auto Placed = [this] {
            const Driver::TRect Frame = Driver::ShownBounds(Form);
            const Driver::TRect Sized =
                Driver::FormSizing() == Driver::TFormSizing::OuterFrame ? Frame : Driver::ClientBounds(Form);
            return Driver::TRect{Frame.Left, Frame.Top, Sized.Width, Sized.Height};
        };
        Driver::WaitUntil([&] { return Placed() == Designed; }); // the window manager moves it
        EXPECT_EQ(Placed(), Designed);
        const Driver::TRect Frame = Driver::ShownBounds(Form);
        const Driver::TRect Client = Driver::ClientBounds(Form);
        // The client area lies inside the frame.
        EXPECT_GE(Client.Left, Frame.Left);
        EXPECT_GE(Client.Top, Frame.Top);
        EXPECT_LE(Client.Left + Client.Width, Frame.Left + Frame.Width);
        EXPECT_LE(Client.Top + Client.Height, Frame.Top + Frame.Height);
    }
}

// Closing a form hides its window and keeps it: Show brings the same form back with its controls
// and what the user typed, and it takes keys again.
TEST(ConformanceWindow, AClosedFormCanBeShownAgain)
{
    THiddenForm Form;
    auto *Box = Form.Add<TEdit>(20, 20, 200, 21);
    Driver::ShowAndActivate(Form);
    Driver::TypeInto(*Box, "12");
    const std::pair<const char *, const char *> Rounds[] = {{"3", "123"}, {"4", "1234"}};
    for (const auto &[Key, Text] : Rounds) {
        Driver::RequestClose(Form);
        EXPECT_TRUE(Driver::WaitUntil([&] { return !Driver::IsShown(Form); }));
        EXPECT_FALSE(Driver::IsShown(*Box));
        Driver::ShowAndActivate(Form);
        EXPECT_TRUE(Driver::IsShown(Form));
        EXPECT_TRUE(Driver::IsShown(*Box));
        EXPECT_EQ(Driver::ShownBounds(*Box), (Driver::TRect{20, 20, 200, 21}));
        Driver::TypeInto(*Box, Key); // after the text, where the caret was left
        EXPECT_EQ(Box->GetText(), Text);
    }
}

} // namespace
