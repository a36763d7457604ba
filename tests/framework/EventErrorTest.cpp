// An exception from a handler, or from the start-up that the entry function runs, is shown in
// the error box; after a handler's the event loop goes on. It never unwinds through the toolkit.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/framework/ThrownErrors.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(EventErrors, AreShownInTheErrorBoxAndTheApplicationGoesOn)
{
    Driver::TModalWatch Watch;
    TForm Form(nullptr);
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(8, 8, 75, 25); // a button without a size takes no click
    Form.Show();
    for (const TThrownError &Case : ThrownErrors) {
        SCOPED_TRACE(Case.What);
        Button->OnClick = [&](TObject *) { Case.Throw(); };
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { Driver::Click(*Button); }), std::optional<AnsiString>(Case.Shown));
    }
    int Clicks = 0;
    Button->OnClick = [&](TObject *Sender) {
        EXPECT_EQ(Sender, Button);
        ++Clicks;
    };
    Driver::Click(*Button);
    EXPECT_EQ(Clicks, 1);
}

TEST(StartErrors, AreShownInTheErrorBoxAndReportedToTheEntryFunction)
{
    Driver::TModalWatch Watch;
    for (const TThrownError &Case : ThrownErrors) {
        SCOPED_TRACE(Case.What);
        bool Ran = true;
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { Ran = RunShowingErrors(nullptr, Case.Throw); }),
                  std::optional<AnsiString>(Case.Shown));
        EXPECT_FALSE(Ran);
    }
    bool Ran = false;
    EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { Ran = RunShowingErrors(nullptr, [] {}); }), std::nullopt);
    EXPECT_TRUE(Ran);
}

} // namespace
