// The error box on Qt: Qt's message box with the error icon, modal to its form and with only a
// close button.
#include "QtHandle.h"
#include "QtText.h"

#include "framework/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

namespace {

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
    QMessageBox Box(QMessageBox::Critical, QtTitle, Shown, QMessageBox::Ok, Owner ? Owner->Widget.data() : nullptr);
    // As on other desktops, Ctrl+C copies the box's title and message, to paste into a report.
    QShortcut Copy(QKeySequence::Copy, &Box);
    QObject::connect(&Copy, &QShortcut::activated,
                     [&] { QGuiApplication::clipboard()->setText(QtTitle + '\n' + QtMessage); });
    Box.exec();
}

} // namespace Platform
