// Windows on every backend: a control without a parent is hidden, one moved while hidden shows at
// its new place, one put on a hidden form shows on it, a form's place and size are its outer
// frame's, and a form the user closed can be shown again.
#include "ConformanceFixture.h"

#include <algorithm>
#include <utility>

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

// A control put on a hidden form whose own widget the backend has made already (asking whether
// the form is shown needs it) shows on the form once it is shown, even if its widget was asked
// for before.
TEST(ConformanceWindow, AControlPutOnAHiddenFormThatWasAskedForShowsOnIt)
{
    THiddenForm Form;
    EXPECT_FALSE(Driver::IsShown(Form));
    auto *Box = Form.Add<TEdit>(20, 20, 100, 21);
    EXPECT_FALSE(Driver::IsShown(*Box));
    Driver::ShowAndActivate(Form);
    EXPECT_TRUE(Driver::IsShown(*Box));
    EXPECT_EQ(Driver::ShownBounds(*Box), (Driver::TRect{20, 20, 100, 21}));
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

// Left and Top place the frame's outer corner, Width and Height are its outer size, frame
// included. Exactly, both when shown and when set again afterwards.
TEST_F(Conformance, AFormsBoundsAreItsOuterFrame)
{
    for (const Driver::TRect Designed : {Driver::TRect{150, 90, 400, 300}, Driver::TRect{170, 120, 380, 260}}) {
        Form.SetBounds(Designed.Left, Designed.Top, Designed.Width, Designed.Height);
        Driver::WaitUntil([&] { return Driver::ShownBounds(Form) == Designed; }); // the window manager moves it
        const Driver::TRect Frame = Driver::ShownBounds(Form);
        EXPECT_EQ(Frame, Designed);
        const Driver::TRect Client = Driver::ClientBounds(Form);
        // The client area lies inside the frame.
        EXPECT_GE(Client.Left, Frame.Left);
        EXPECT_GE(Client.Top, Frame.Top);
        EXPECT_LE(Client.Left + Client.Width, Frame.Left + Frame.Width);
        EXPECT_LE(Client.Top + Client.Height, Frame.Top + Frame.Height);
    }
}

// A frame too small for the controls, as a window manager's tall title bar makes it: the client
// area still reaches every control's right and bottom edge, and the frame grows by what is
// missing, from its designed corner.
TEST_F(Conformance, AFormTooSmallForItsControlsStillShowsThemWhole)
{
    int Right = 0, Bottom = 0; // how far the controls reach
    for (const TControl *Control : std::initializer_list<const TControl *>{Label, Edit, Button}) {
        const Driver::TRect Shown = Driver::ShownBounds(*Control);
        Right = std::max(Right, Shown.Left + Shown.Width);
        Bottom = std::max(Bottom, Shown.Top + Shown.Height);
    }
    const Driver::TRect Fitting = Driver::ShownBounds(Form);
    const Driver::TRect FittingClient = Driver::ClientBounds(Form);
    const int FrameWidth = Fitting.Width - FittingClient.Width, FrameHeight = Fitting.Height - FittingClient.Height;
    // Too narrow, too low, both.
    for (const auto &[Width, Height] : {std::pair{Right / 2, 300}, std::pair{400, Bottom / 2}, std::pair{200, 60}}) {
        Form.SetBounds(150, 90, Width, Height);
        const Driver::TRect Expected{150, 90, std::max(Width, Right + FrameWidth),
                                     std::max(Height, Bottom + FrameHeight)};
        Driver::WaitUntil([&] { return Driver::ShownBounds(Form) == Expected; }); // the window manager moves it
        EXPECT_EQ(Driver::ShownBounds(Form), Expected) << Width << "x" << Height;
        const Driver::TRect Client = Driver::ClientBounds(Form);
        EXPECT_EQ(Client.Width, std::max(Width - FrameWidth, Right)) << Width << "x" << Height;
        EXPECT_EQ(Client.Height, std::max(Height - FrameHeight, Bottom)) << Width << "x" << Height;
    }
}

// The same for a form first shown too small for the controls placed on it before.
TEST(ConformanceWindow, AFormFirstShownTooSmallForItsControlsStillShowsThemWhole)
{
    THiddenForm Form;
    Form.SetBounds(150, 90, 200, 60);
    Form.Add<TButton>(120, 60, 200, 40);
    Driver::ShowAndActivate(Form);
    const auto ClientSize = [&] {
        const Driver::TRect Client = Driver::ClientBounds(Form);
        return std::pair{Client.Width, Client.Height};
    };
    const std::pair Holding{320, 100};                          // to the button's corner
    Driver::WaitUntil([&] { return ClientSize() == Holding; }); // the window manager frames it
    EXPECT_EQ(ClientSize(), Holding);
    EXPECT_EQ(Driver::ShownBounds(Form).Left, 150);
    EXPECT_EQ(Driver::ShownBounds(Form).Top, 90);
}

// Width and Height are applied once for each SetBounds: a size the user gives the window
// afterwards stays when the window is shown again, until the next SetBounds; even one too small
// for the controls, which is the user's choice.
TEST_F(Conformance, AFormKeepsTheSizeItsUserGaveItUntilItsBoundsAreSetAgain)
{
    const auto SizeIs = [this](int Width, int Height) {
        const Driver::TRect Frame = Driver::ShownBounds(Form);
        return Frame.Width == Width && Frame.Height == Height;
    };
    Driver::ResizeAsUser(Form, 200, 80);
    EXPECT_TRUE(Driver::WaitUntil([&] { return SizeIs(200, 80); }));
    Driver::RequestClose(Form);
    EXPECT_TRUE(Driver::WaitUntil([&] { return !Driver::IsShown(Form); }));
    Driver::ShowAndActivate(Form);
    Driver::ProcessEvents();
    EXPECT_TRUE(SizeIs(200, 80));
    Form.SetBounds(150, 90, 400, 300);
    EXPECT_TRUE(Driver::WaitUntil([&] { return SizeIs(400, 300); }));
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
