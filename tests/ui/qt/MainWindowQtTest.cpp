// What the main window is made of on Qt: the widget classes, the palette roles, the icon's
// sizes and the fonts that captions are measured in.
#include "tests/ui/MainWindowFixture.h"

#include "framework/qt/QtHandle.h"
#include "ui/MainIcon.xpm"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

// Walks the form's components in index order and derives the expected widget class from each
// control's own type, so a control added to the form is checked without changing the test.
TEST_F(MainWindow, EachControlIsTheQtWidgetOfItsClassAndLabelsTakeNoFocus)
{
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        // The reference cast throws std::bad_cast for a component that isn't a TControl, so the
        // form may hold only controls for this loop to finish.
        auto &Control = dynamic_cast<TControl &>(*Form->Components(I));
        QWidget *Widget = WidgetOf(Control);
        const bool IsLabel = dynamic_cast<TLabel *>(&Control) != nullptr;
        // Whatever is neither a label nor an edit has to be a push button. The check uses
        // inherits(), so a subclass of the expected Qt class passes too.
        const char *Expected = IsLabel ? "QLabel" : dynamic_cast<TEdit *>(&Control) ? "QLineEdit" : "QPushButton";
        EXPECT_TRUE(Widget->inherits(Expected)) << Control.Name() << ": " << Widget->metaObject()->className();
        EXPECT_EQ(Widget->parentWidget(), WidgetOf(*Form)) << Control.Name();
        if (IsLabel) {
            EXPECT_EQ(Widget->focusPolicy(), Qt::NoFocus) << Control.Name();
            EXPECT_GE(Widget->width(), Widget->sizeHint().width()) << Control.Name();
        }
    }
}

TEST_F(MainWindow, WindowPaintsWithTheButtonFaceInTheDesignedFontAndShowsItsIcon)
{
    QWidget *Window = WidgetOf(*Form);
    EXPECT_TRUE(Window->isWindow());
    // QRect takes x, y, width and height, and frameGeometry() counts the window manager's frame,
    // so 429 by 321 is the outer size and not the client area.
    EXPECT_EQ(Window->frameGeometry(), QRect(189, 111, 429, 321));
    EXPECT_EQ(Window->backgroundRole(), QPalette::Button);
    EXPECT_EQ(Window->font().pixelSize(), 11);
    const QIcon Icon = Window->windowIcon();
    ASSERT_FALSE(Icon.isNull());
    EXPECT_TRUE(Icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(Icon.availableSizes().contains(QSize(64, 64)));
}

// Qt's own XPM reader is the reference for the framework's decoder.
TEST_F(MainWindow, TheIconHasThePixelsOfItsXpm)
{
    const QImage Expected = QPixmap(MainIcon).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage Shown = WidgetOf(*Form)->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Stops before the loops if the sizes differ, because they index both images with Expected's
    // bounds.
    ASSERT_EQ(Shown.size(), Expected.size());
    for (int Y = 0; Y < Expected.height(); ++Y)
        for (int X = 0; X < Expected.width(); ++X)
            ASSERT_EQ(Shown.pixel(X, Y), Expected.pixel(X, Y)) << X << "," << Y;
}

// Screen readers announce the window as a frame with its title when it gets the focus.
TEST_F(MainWindow, ScreenReadersSeeAWindowNamedAfterItsTitle)
{
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(WidgetOf(*Form));
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->role(), QAccessible::Window);
    EXPECT_EQ(Window->text(QAccessible::Name), "Zahlsumme");
    // Qt caches one interface per object, so asking again for qApp gives the same pointer and
    // comparing addresses is enough. The cache owns the interfaces; they aren't deleted here.
    EXPECT_EQ(Window->parent(), QAccessible::queryAccessibleInterface(qApp));
}

// The toolkit's own texts are German like the window, whatever the locale of the tests.
TEST_F(MainWindow, TheBoxesMenuSpeaksGerman)
{
    // createStandardContextMenu() leaves the menu to its caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> Menu(
        qobject_cast<QLineEdit *>(WidgetOf(*Form->edtWwert))->createStandardContextMenu());
    QStringList Entries;
    for (const QAction *Action : Menu->actions())
        if (!Action->isSeparator())
            Entries << Action->text().section('\t', 0, 0); // without the shortcut
    // The ampersands mark the mnemonics and stay in the comparison, so a changed access key or
    // order fails as well as a changed word.
    EXPECT_EQ(Entries.join(" | ").toStdString(),
              "&Rückgängig | Wieder&herstellen | &Ausschneiden | &Kopieren | Einf&ügen | Löschen | Alles auswählen");
}

TEST_F(MainWindow, CaptionsAreFullyVisibleInTheFontTheDesktopPicked)
{
    for (const char *Name : {"Label1", "Label2", "Label3", "Label4", "Label8"}) {
        auto *Label = qobject_cast<QLabel *>(WidgetOf(ControlNamed(Name)));
        const QRect Needed = Label->fontMetrics().boundingRect(Label->text());
        EXPECT_GE(Label->width(), Needed.width()) << Name;
        EXPECT_GE(Label->height(), Needed.height()) << Name;
    }
    QWidget *Button = WidgetOf(*Form->btnBerechne);
    // Measures the bare text without the button's border or padding, so this is a lower bound.
    EXPECT_GE(Button->width(), Button->fontMetrics().horizontalAdvance("Berechne"));
}

TEST_F(MainWindow, FollowsTheDesktopPaletteSoADarkThemeStaysReadable)
{
    // The palette belongs to the whole application, so a copy is kept for the end. The checks
    // between are EXPECTs, which carry on after a failure and so still reach the restoring call.
    const QPalette Saved = QApplication::palette();
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    Dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    Dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    Dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    Dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    Dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    QApplication::setPalette(Dark);
    QCoreApplication::processEvents();

    QWidget *Window = WidgetOf(*Form);
    // Window (0x30) and Button (0x40) differ on purpose of the comparison: a form painting with
    // the Window role would fail here.
    EXPECT_EQ(Window->palette().color(Window->backgroundRole()), Dark.color(QPalette::Button));
    QWidget *Label = WidgetOf(*Form->Label1);
    EXPECT_EQ(Label->palette().color(Label->foregroundRole()), Dark.color(QPalette::WindowText));
    QWidget *Edit = WidgetOf(*Form->edtZsumme);
    EXPECT_EQ(Edit->palette().color(QPalette::Text), Dark.color(QPalette::Text));
    EXPECT_EQ(Edit->palette().color(QPalette::Base), Dark.color(QPalette::Base));

    QApplication::setPalette(Saved);
}

} // namespace
