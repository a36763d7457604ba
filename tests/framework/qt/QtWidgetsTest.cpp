// The framework's controls on Qt: a control frees its widget with it, a button keeps the Enter it
// clicks on, a burst of refused keys brings one message, and the error box belongs to the main
// form's window and shows the program's icon; a face the desktop lacks is drawn in its stand-in.
#include "EventCount.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"
#include "framework/qt/QtHandle.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

TEST(QtWidgets, FreeingAControlTakesItsWidgetOffItsParentWithoutMovingItFirst)
{
    TEventCount Watch(QEvent::ParentChange); // moved to another parent or made a window of its own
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
    EXPECT_EQ(Watch.Count, 0);
}

// Enter that clicked the focused button is used up there: the button's window does not get the
// key as well, as a dialog would, which takes it for its default button's.
// A face the desktop does not have is drawn in the stand-in that fontconfig gives for it, of the
// same kind and widths where there is one (the URW faces that scripts/install-deps installs), and
// in the desktop's sans-serif face where there is none.
TEST(QtWidgets, AFaceTheDesktopLacksIsDrawnInItsStandInOfTheSameKind)
{
    struct TCase {
        const char *Asked, *Drawn;
        bool FixedPitch;
    };
    for (const TCase &Case :
         {TCase{"Courier New", "Nimbus Mono PS", true}, TCase{"Times New Roman", "Nimbus Roman", false},
          TCase{"Arial", "Nimbus Sans", false}, TCase{"MS Sans Serif", "DejaVu Sans", false},
          TCase{"Keine solche Schrift", "DejaVu Sans", false}}) {
        SCOPED_TRACE(Case.Asked);
        TForm Form(nullptr);
        auto *Label = new TLabel(&Form);
        Label->SetParent(&Form);
        TFont Font;
        Font.Name = Case.Asked;
        Font.Height = -11;
        Label->SetFont(Font);
        const QFontInfo Drawn(WidgetOf(*Label)->font());
        EXPECT_EQ(Drawn.family().section(" [", 0, 0).toStdString(), Case.Drawn); // without a foundry Qt adds
        EXPECT_EQ(Drawn.fixedPitch(), Case.FixedPitch);
    }
}

TEST(QtWidgets, EnterThatClicksTheFocusedButtonGoesNoFurther)
{
    TForm Form(nullptr);
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    int Clicks = 0;
    Button->OnClick = [&](TObject *) { ++Clicks; };
    Driver::ShowAndActivate(Form);
    Button->SetFocus();
    TEventCount Keys(QEvent::KeyPress);
    WidgetOf(Form)->installEventFilter(&Keys);
    for (const Driver::TKey Key : {Driver::TKey::Return, Driver::TKey::KeypadEnter})
        Driver::Press(Key);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Keys.Count, 0);
}

// No button is a default one, also while it has the focus, where Qt would make a button that may
// become one the default and draw it so.
TEST(QtWidgets, AFocusedButtonIsNotADefaultButton)
{
    TForm Form(nullptr);
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    Driver::ShowAndActivate(Form);
    Button->SetFocus();
    Driver::ProcessEvents();
    ASSERT_TRUE(WidgetOf(*Button)->hasFocus());
    EXPECT_FALSE(static_cast<QPushButton *>(WidgetOf(*Button))->isDefault());
}

// Keys that a full box refuses before the message can show, as from a held key or typing
// faster than the event loop turns, bring the message once, not a box over a box.
TEST(QtWidgets, KeysRefusedBeforeTheMessageShowsBringItOnce)
{
    TForm Form(nullptr);
    auto *Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetText(AnsiString(Platform::EditTextLimit, '7'));
    Driver::ShowAndActivate(Form);
    Driver::TModalWatch Watch;
    const std::optional<AnsiString> Message = Watch.TextOfBoxOpenedBy([&] {
        Driver::TypeInto(*Edit, "888"); // Qt's test keys all arrive before the loop turns
        Driver::ProcessEvents();
    });
    ASSERT_TRUE(Message);
    EXPECT_NE(Message->find("1000 Zeichen"), AnsiString::npos) << *Message;
    EXPECT_EQ(Edit->GetText(), AnsiString(Platform::EditTextLimit, '7'));
}

// A box of no form, as for an error before the main form exists, shows the program's icon: the
// first one a form was given, which later forms' icons do not replace.
TEST(QtWidgets, AnErrorBoxOfNoFormShowsTheIconTheFirstFormWasGiven)
{
    ASSERT_TRUE(QApplication::windowIcon().isNull()) << "an icon from an earlier test";
    const auto Plain = [](std::uint32_t Pixel) { return TIcon{2, 2, std::vector<std::uint32_t>(4, Pixel)}; };
    TForm First(nullptr), Second(nullptr);
    First.SetIcon(Plain(0xffc00000));
    Second.SetIcon(Plain(0xff0000c0));
    QIcon Shown;
    Driver::TModalWatch Watch;
    ASSERT_TRUE(Watch.BoxOpenedBy([] { Platform::ShowErrorBox("Fehler", "Etwas ging schief.", nullptr); },
                                  [&] { Shown = QApplication::activeModalWidget()->windowIcon(); }));
    ASSERT_FALSE(Shown.isNull());
    EXPECT_EQ(Shown.pixmap(2, 2).toImage().pixel(0, 0), 0xffc00000);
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
