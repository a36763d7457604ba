// The framework's controls on Qt: a control frees its widget with it, and the error box belongs
// to the main form's window.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/qt/QtHandle.h"
#include "tests/support/Driver.h"

#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

namespace {

TEST(QtWidgets, AFormFreesItsControlsAndTheirWidgets)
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

// Counts how often a widget is moved to another parent or made a window of its own.
class TParentWatch : public QObject {
public:
    int Moves = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::ParentChange)
            ++Moves;
        return false;
    }
};

TEST(QtWidgets, FreeingAControlTakesItsWidgetOffItsParentWithoutMovingItFirst)
{
    TParentWatch Watch;
    {
        TForm Form(nullptr);
        auto *Edit = new TEdit(&Form);
        Edit->SetParent(&Form);
        Form.Show();
        WidgetOf(*Edit)->installEventFilter(&Watch);
        const QPointer<QWidget> Widget = WidgetOf(*Edit);
        delete Edit;
        EXPECT_TRUE(Widget.isNull());
        EXPECT_TRUE(WidgetOf(Form)->findChildren<QWidget *>().isEmpty());
        // A form's own widgets go with the form, never loose first.
        Edit = new TEdit(&Form);
        Edit->SetParent(&Form);
        WidgetOf(*Edit)->installEventFilter(&Watch);
    }
    EXPECT_EQ(Watch.Moves, 0);
}

class TFormWithButton : public TForm {
public:
    TButton *btnFail;
    void btnFailClick(TObject *) { throw Exception("Etwas ging schief."); }
    using TForm::TForm;
};

const TFormBinding &FormBindingOf(const TFormWithButton *)
{
    static const TFormBinding Binding{"TFormWithButton",
                                      "object FormWithButton: TFormWithButton\n"
                                      "  object btnFail: TButton\n"
                                      "    OnClick = btnFailClick\n"
                                      "  end\n"
                                      "end\n",
                                      nullptr,
                                      {PUBLISHED(TFormWithButton, btnFail)},
                                      {PUBLISHED(TFormWithButton, btnFailClick)}};
    return Binding;
}

TEST(QtWidgets, TheErrorBoxIsModalToTheMainFormAndTitledWithTheProgramsName)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    TFormWithButton *Form = nullptr;
    Application->CreateForm(Form);
    const std::unique_ptr<TFormWithButton> Freed(Form); // also when an assertion ends the test early
    Driver::ShowAndActivate(*Form);
    Driver::TModalWatch Watch;
    const std::optional<Driver::TBoxSeen> Box = Watch.BoxOpenedBy([&] { Driver::Click(*Form->btnFail); });
    ASSERT_TRUE(Box.has_value());
    EXPECT_EQ(Box->Owner, Form); // the form's own widget, none of its controls
    EXPECT_TRUE(Box->OwnerBlocked);
    EXPECT_EQ(Box->Title, "framework_qt_tests");
    // The name as it is when the error shows: the framework asks for it then, never while statics
    // are made. glibc lets a process rename itself.
    char Renamed[] = "umbenannt";
    char *const Name = std::exchange(program_invocation_short_name, Renamed);
    const std::optional<Driver::TBoxSeen> AfterRenaming = Watch.BoxOpenedBy([&] { Driver::Click(*Form->btnFail); });
    program_invocation_short_name = Name;
    ASSERT_TRUE(AfterRenaming.has_value());
    EXPECT_EQ(AfterRenaming->Title, "umbenannt");
}

} // namespace
