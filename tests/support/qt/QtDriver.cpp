// The test driver on Qt: Qt's test events on the real widgets of the offscreen platform.
#include "tests/support/Driver.h"

#include "framework/Forms.h"
#include "framework/qt/QtHandle.h"
#include "framework/qt/QtText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Driver {

namespace {

// A click into a window makes it the active one.
void Activate(QWidget &Window)
{
    if (Window.isActiveWindow())
        return;
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
        ADD_FAILURE() << "the window did not become the active one";
}

} // namespace

void ShowAndActivate(TForm &Form)
{
    Form.Show();
    Activate(*WidgetOf(Form));
}

void ProcessEvents() { QCoreApplication::processEvents(); }

void RequestClose(TForm &Form) { QMetaObject::invokeMethod(WidgetOf(Form), &QWidget::close, Qt::QueuedConnection); }

void TypeInto(TWinControl &Control, const AnsiString &Text)
{
    QWidget *Widget = WidgetOf(Control);
    Activate(*Widget->window());
    Widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(Widget, ToQt(Text));
}

void Press(TKey Key)
{
    struct TQtKey {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const TQtKey Keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},  {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier},    {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_V, Qt::ControlModifier},
    };
    const TQtKey &Pressed = Keys[static_cast<int>(Key)];
    QWidget *Target = QApplication::focusWidget();
    if (!Target)
        Target = QApplication::activeWindow();
    if (!Target) {
        ADD_FAILURE() << "no window takes keys";
        return;
    }
    QTest::keyClick(Target, Pressed.Key, Pressed.Modifiers);
}

void Click(TControl &Control)
{
    QWidget *Widget = WidgetOf(Control);
    Activate(*Widget->window());
    QTest::mouseClick(Widget, Qt::LeftButton);
}

TWinControl *FocusedControl()
{
    const TWidgetHandle *Handle = HandleOf(QApplication::focusWidget());
    return Handle ? dynamic_cast<TWinControl *>(&Handle->Control) : nullptr;
}

TRect ShownBounds(const TControl &Control)
{
    const QWidget *Widget = WidgetOf(Control);
    const QRect Bounds = Widget->isWindow() ? Widget->frameGeometry() : Widget->geometry();
    return {Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height()};
}

bool IsShown(const TControl &Control) { return WidgetOf(Control)->isVisible(); }

AnsiString ClipboardText() { return FromQt(QApplication::clipboard()->text()); }
void SetClipboardText(const AnsiString &Text) { QApplication::clipboard()->setText(ToQt(Text)); }

AnsiString AccessibleName(const TControl &Control)
{
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(WidgetOf(Control));
    return Interface ? FromQt(Interface->text(QAccessible::Name)) : AnsiString();
}

// A timer looks for an open modal box while the event loop of the box runs.
struct TModalWatch::TBackend {
    QTimer Timer;
};

TModalWatch::TModalWatch() : FBackend(new TBackend)
{
    FBackend->Timer.setInterval(20);
    QObject::connect(&FBackend->Timer, &QTimer::timeout, [this] {
        QWidget *Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        const auto *Box = qobject_cast<QMessageBox *>(Modal);
        const AnsiString Message = FromQt(Box ? Box->text() : Modal->windowTitle());
        Modal->close();
        BoxClosed(Message);
    });
    FBackend->Timer.start();
}

TModalWatch::~TModalWatch() { delete FBackend; }

} // namespace Driver
