// An exception from a handler is shown in the error box and the event loop goes on; it never
// unwinds through the toolkit.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TClickCase {
    const char *What;
    std::function<void()> Throw;
    const char *Shown;
};

TEST(EventErrors, AreShownInTheErrorBoxAndTheApplicationGoesOn)
{
    const TClickCase Cases[] = {
        {"an Exception", [] { throw Exception("Etwas ging schief."); }, "Etwas ging schief."},
        {"a derived error", [] { throw EConvertError("„x“ ist keine gültige Zahl."); }, "„x“ ist keine gültige Zahl."},
        {"a standard exception", [] { throw std::runtime_error("intern"); }, ""},
        {"something else", [] { throw 42; }, ""},
    };
    Driver::TModalWatch Watch;
    TForm Form(nullptr);
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(8, 8, 75, 25); // a button without a size takes no click
    Form.Show();
    for (const TClickCase &Case : Cases) {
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

} // namespace
