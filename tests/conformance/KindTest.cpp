// A Platform function that only one kind of control has refuses every other kind the same way on
// every backend, and changes nothing.
#include "ConformanceFixture.h"

#include "framework/Platform.h"
#include "runtime/Exception.h"

namespace {

TEST_F(Conformance, AFunctionOfAnotherKindOfControlIsRefusedAndChangesNothing)
{
    Label->SetName("lblWwert");
    Edit->SetName("edtWwert");
    Button->SetName("btnBerechne");
    Form.SetName("Form1");
    TIcon Icon{2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}};
    struct TCase {
        const char *Call;
        std::function<void()> Action;
        const char *Name;
    };
    // clang-format off
    const TCase Cases[] = {
        {"SetReadOnly on a label",  [&] { Platform::SetReadOnly(Label->Handle(), true); },                   "lblWwert"},
        {"SetReadOnly on a button", [&] { Platform::SetReadOnly(Button->Handle(), true); },                  "btnBerechne"},
        {"SetReadOnly on a form",   [&] { Platform::SetReadOnly(Form.Handle(), true); },                     "Form1"},
        {"SetBuddy on a box",       [&] { Platform::SetBuddy(Edit->Handle(), &Label->Handle()); },           "edtWwert"},
        {"SetBuddy on a button",    [&] { Platform::SetBuddy(Button->Handle(), &Edit->Handle()); },          "btnBerechne"},
        {"SetIcon on a box",        [&] { Platform::SetIcon(Edit->Handle(), Icon); },                        "edtWwert"},
        {"SetIcon on a label",      [&] { Platform::SetIcon(Label->Handle(), Icon); },                       "lblWwert"},
    };
    // clang-format on
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Call);
        try {
            Case.Action();
            ADD_FAILURE() << "no Exception";
        } catch (const Exception &Error) {
            EXPECT_EQ(Error.Message(), AnsiString("Diese Eigenschaft gibt es für „") + Case.Name + "“ nicht.");
        }
    }
    // The box is still named after its own label, and typing still changes it.
    EXPECT_EQ(Driver::AccessibleName(*Edit), "Warenwert");
    Driver::TypeInto(*Edit, "12");
    EXPECT_EQ(Edit->GetText(), "12");
}

} // namespace
