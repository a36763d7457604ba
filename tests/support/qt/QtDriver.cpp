// The test driver on Qt: Qt's test events on the real widgets of the offscreen platform.
#include "tests/support/Driver.h"

#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/qt/QtHandle.h"
#include "framework/qt/QtText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Driver {

namespace {

// A click into a window makes it the active one.
void ActivateWindow(QWidget &Window)
{
    // With the window already active there is no activation to wait for, so a test's later clicks
    // and typing go straight on.
    if (Window.isActiveWindow())
        return;
    // Activation is only a request: the window becomes active while events run, so the wait below
    // must follow it before focus or keys are relied on.
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
        ADD_FAILURE() << "the window did not become the active one";
}

} // namespace

void ShowAndActivate(TForm &Form)
{
    // Show comes first, because a hidden window cannot become the active one.
    Form.Show();
    Activate(Form);
}

void Activate(TForm &Form) { ActivateWindow(*WidgetOf(Form)); }

bool ToolkitIsUp() { return QCoreApplication::instance() != nullptr; }

void ProcessEvents() { QCoreApplication::processEvents(); }

// Queued, so the close runs when events are next processed and not inside this call; the caller
// can first enter a loop that the close is to end.
void RequestClose(TForm &Form) { QMetaObject::invokeMethod(WidgetOf(Form), &QWidget::close, Qt::QueuedConnection); }

// Qt's quit closes the windows at once, which Action then sees.
void WhenIdle(TForm &Form, const std::function<void()> &Action)
{
    // The form's widget is the context of the call: if it is destroyed before the event arrives,
    // Action does not run.
    QMetaObject::invokeMethod(WidgetOf(Form), Action, Qt::QueuedConnection);
}

// Events keep running while Done is asked again and again; the result is false if it still does
// not hold after 5000 ms.
bool WaitUntil(const std::function<bool()> &Done) { return QTest::qWaitFor(Done, 5000); }

void TypeInto(TWinControl &Control, const AnsiString &Text)
{
    QWidget *Widget = WidgetOf(Control);
    // The window must be active before setFocus, which otherwise only notes the widget that gets
    // the focus once the window becomes active.
    ActivateWindow(*Widget->window());
    Widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(Widget, ToQt(Text));
}

namespace {

struct TQtKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// A switch without a default, so that the compiler names a key that has no Qt key yet.
TQtKey QtKeyOf(TKey Key)
{
    switch (Key) {
    case TKey::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    case TKey::BackTab:
        // Shift and Tab together reach Qt widgets as a key of their own, with the Shift modifier
        // still set.
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case TKey::Return:
        return {Qt::Key_Return, Qt::NoModifier};
    case TKey::KeypadEnter:
        // Qt tells the two enter keys apart by key code as well as by modifier.
        return {Qt::Key_Enter, Qt::KeypadModifier};
    case TKey::Space:
        return {Qt::Key_Space, Qt::NoModifier};
    case TKey::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
    case TKey::Home:
        return {Qt::Key_Home, Qt::NoModifier};
    case TKey::End:
        return {Qt::Key_End, Qt::NoModifier};
    case TKey::Delete:
        return {Qt::Key_Delete, Qt::NoModifier};
    case TKey::SelectAll:
        return {Qt::Key_A, Qt::ControlModifier};
    case TKey::Copy:
        return {Qt::Key_C, Qt::ControlModifier};
    case TKey::Paste:
        return {Qt::Key_V, Qt::ControlModifier};
    case TKey::ShiftInsert:
        return {Qt::Key_Insert, Qt::ShiftModifier};
    case TKey::KeypadDecimalPoint:
        return {Qt::Key_Period, Qt::KeypadModifier};
    case TKey::KeypadDecimalComma:
        return {Qt::Key_Comma, Qt::KeypadModifier};
    }
    // Reached only by a value that is none of the enumerators; the unknown key gives the caller
    // something to return after the failure.
    ADD_FAILURE() << "no Qt key for key " << static_cast<int>(Key);
    return {Qt::Key_unknown, Qt::NoModifier};
}

} // namespace

void Press(TKey Key)
{
    const TQtKey Pressed = QtKeyOf(Key);
    // The focused widget gets the key, as from a keyboard; an active window in which nothing has
    // the focus takes it itself.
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
    ActivateWindow(*Widget->window());
    // Without a position given, the click lands in the middle of the widget.
    QTest::mouseClick(Widget, Qt::LeftButton);
}

void PasteFromContextMenu(TEdit &Edit)
{
    auto *Widget = static_cast<QLineEdit *>(WidgetOf(Edit));
    // The caller owns the menu that Qt makes here. It is never shown: its action is triggered
    // directly, so no popup loop runs.
    const std::unique_ptr<QMenu> Menu(Widget->createStandardContextMenu());
    // The item is the one that shows the paste key, in whatever language the menu speaks; a
    // read-only box's menu has none.
    const QString Key = '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // An item's text holds its shortcut after a tab, so "&Paste\tCtrl+V" ends with the key
    // "\tCtrl+V". A disabled item is passed over, and the edit then stays as it was.
    for (QAction *Action : Menu->actions())
        if (Action->text().endsWith(Key) && Action->isEnabled())
            Action->trigger();
}

TWinControl *FocusedControl()
{
    const TWidgetHandle *Handle = HandleOf(QApplication::focusWidget());
    // Null too when the focused widget's control is not a TWinControl.
    return Handle ? dynamic_cast<TWinControl *>(&Handle->Control()) : nullptr;
}

TRect ShownBounds(const TControl &Control)
{
    const QWidget *Widget = WidgetOf(Control);
    // A window is measured with its frame, in screen coordinates; a child control by its place in
    // its parent.
    const QRect Bounds = Widget->isWindow() ? Widget->frameGeometry() : Widget->geometry();
    return {Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height()};
}

TRect ClientBounds(const TForm &Form)
{
    const QRect Bounds = WidgetOf(Form)->geometry();
    return {Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height()};
}

void ResizeAsUser(TForm &Form, int Width, int Height)
{
    QWidget *Window = WidgetOf(Form);
    // Width and Height include the frame, but resize takes the size inside it. With a frame of 208
    // x 128 around 200 x 100, the difference is 8 x 28, so asking for 300 x 200 resizes to 292 x
    // 172.
    Window->resize(QSize(Width, Height) - (Window->frameGeometry().size() - Window->size()));
}

bool IsShown(const TControl &Control) { return WidgetOf(Control)->isVisible(); }

TCaret CaretOf(const TEdit &Edit)
{
    const auto *Widget = static_cast<const QLineEdit *>(WidgetOf(Edit));
    // The selection's length is 0 when nothing is selected.
    return {Widget->cursorPosition(), static_cast<int>(Widget->selectedText().size())};
}

TPicture PictureOf(const TControl &Control)
{
    // The window draws the control with everything behind it, as the screen shows it.
    QWidget *Widget = WidgetOf(Control);
    QWidget *Window = Widget->window();
    // mapTo gives the control's top left corner within its window, which is (0, 0) for the window
    // itself.
    const QImage Image = Window->grab(QRect(Widget->mapTo(Window, QPoint()), Widget->size())).toImage();
    TPicture Picture{Image.width(), Image.height(), {}};
    // Row by row from the top, so the pixel at (X, Y) is at index Y * Width + X.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            Picture.Pixels.push_back(ColorOfRgb(qRed(Pixel), qGreen(Pixel), qBlue(Pixel)));
        }
    return Picture;
}

TColor SystemColour(TSystemColour Colour)
{
    // The application's palette: the theme's colours, which no widget has changed.
    static const QPalette::ColorRole Roles[] = {QPalette::Button, QPalette::Base, QPalette::WindowText,
                                                QPalette::ButtonText};
    // The colour's number is the index into Roles, so both must keep the same order.
    const QColor Rgb = QApplication::palette().color(Roles[static_cast<int>(Colour)]);
    return ColorOfRgb(Rgb.red(), Rgb.green(), Rgb.blue());
}

struct TThemeOfDistinctColours::TSaved {
    QPalette Palette;
};

TThemeOfDistinctColours::TThemeOfDistinctColours() : FSaved(std::make_unique<TSaved>())
{
    // Saved before the palette changes, for the destructor to put back.
    FSaved->Palette = QApplication::palette();
    QPalette Palette;
    // NoRole lies within the range of the loop but stands for no colour, so it is left out.
    for (int Role = 0; Role < QPalette::NColorRoles; ++Role)
        if (Role != QPalette::NoRole) {
            const TColor Colour = Distinct(Role);
            Palette.setColor(static_cast<QPalette::ColorRole>(Role),
                             QColor(RedOf(Colour), GreenOf(Colour), BlueOf(Colour)));
        }
    QApplication::setPalette(Palette);
    // Lets the widgets take in the new palette before the test looks at them.
    ProcessEvents();
}

TThemeOfDistinctColours::~TThemeOfDistinctColours()
{
    QApplication::setPalette(FSaved->Palette);
    ProcessEvents();
}

TFontInUse FontInUse(const TControl &Control)
{
    // This is the font as asked for; the face that the system puts in its place does not show
    // here.
    const QFont Font = WidgetOf(Control)->font();
    return {FromQt(Font.family()), Font.pixelSize(), Font.bold(), Font.italic(), Font.underline(), Font.strikeOut()};
}

const char *const DesignedFaceInUse = "MS Sans Serif";

AnsiString ClipboardText() { return FromQt(QApplication::clipboard()->text()); }
void SetClipboardText(const AnsiString &Text) { QApplication::clipboard()->setText(ToQt(Text)); }

AnsiString AccessibleName(const TControl &Control)
{
    // Qt keeps the interface in its own cache, so it is not deleted here.
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(WidgetOf(Control));
    return Interface ? FromQt(Interface->text(QAccessible::Name)) : AnsiString();
}

} // namespace Driver
