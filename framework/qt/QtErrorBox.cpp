// The error box on Qt: Qt's message box with the error icon, modal to its form and with only a
// close button.
#include "QtHandle.h"
#include "QtText.h"
#include "QtTitleBar.h"

#include "framework/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>

namespace {

// Whether Qt draws the frame of Owner's windows itself, as on a Wayland desktop that draws none.
// Qt's own title bar there has minimise and maximise buttons whatever a window's flags ask for,
// and a minimised box has nothing to bring it back; only that frame has margins Qt knows before
// the window manager tells them, which no Wayland compositor does.
bool QtDrawsFrames(const QWidget *Owner)
{
    if (!QGuiApplication::platformName().startsWith("wayland"))
        return false;
    const QWindow *Window = Owner ? Owner->window()->windowHandle() : nullptr;
    return !Window || !Window->frameMargins().isNull();
}

constexpr char16_t LeftToRightMark = 0x200E;

} // namespace

namespace Platform {

void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner)
{
    const QString QtTitle = ToQt(Title);
    const QString QtMessage = ToQt(Message);
    // Qt takes a label's direction from its first letter, so that a Hebrew quote at the start
    // would turn the whole German sentence around (isolates do not stop it in Qt 6.4). A
    // left-to-right mark first makes the paragraph left to right; Qt draws it as nothing. The
    // copy goes without it.
    const QString Shown = QChar(LeftToRightMark) + QtMessage;
    // A dialog window: the window manager is asked for a close button only; QDialog centres it
    // on its owner where the desktop lets the program place windows.
    QWidget *OwnerWidget = Owner ? Owner->Widget.data() : nullptr;
    QMessageBox Box(QMessageBox::Critical, QtTitle, Shown, QMessageBox::Ok, OwnerWidget);
    if (QtDrawsFrames(OwnerWidget)) {
        Box.setWindowFlag(Qt::FramelessWindowHint);
        new TQtTitleBar(Box); // with the close button alone, as the flags ask
    }
    // As on other desktops, Ctrl+C copies the box's title and message, to paste into a report.
    QShortcut Copy(QKeySequence::Copy, &Box);
    QObject::connect(&Copy, &QShortcut::activated,
                     [&] { QGuiApplication::clipboard()->setText(QtTitle + '\n' + QtMessage); });
    Box.exec();
}

} // namespace Platform
