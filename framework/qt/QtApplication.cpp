// The application's half on Qt: the connection to the desktop, the event loop and the error box.
#include "QtHandle.h"
#include "QtText.h"

#include "framework/Platform.h"
#include "runtime/Exception.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>

namespace {

AnsiString EnvironmentValue(const char *Name)
{
    const char *Value = std::getenv(Name);
    return Value ? Value : "";
}

// Qt aborts the process when it cannot reach a display; find out first and say so plainly.
void RequireDisplay()
{
    if (!EnvironmentValue("QT_QPA_PLATFORM").empty())
        return; // the user chose a platform; let Qt handle it
    const AnsiString Display = EnvironmentValue("DISPLAY");
    if (!EnvironmentValue("WAYLAND_DISPLAY").empty())
        return;
    if (Display.empty())
        throw Exception("Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt.");
    xcb_connection_t *Connection = xcb_connect(Display.c_str(), nullptr);
    const bool Reachable = xcb_connection_has_error(Connection) == 0;
    xcb_disconnect(Connection);
    if (!Reachable)
        throw Exception("Die grafische Anzeige „" + Display + "“ lässt sich nicht öffnen.");
}

// Qt keeps a reference to argc and argv for the life of the application. The program takes no
// arguments, so Qt sees only the program's name.
int QtArgc = 1;
char QtProgramName[] = "zahlsumme";
char *QtArgv[] = {QtProgramName, nullptr};

// Freed by ShutDown, never at exit: when an error ends the program early, Qt's own statics may
// be gone by the time static destructors run.
QApplication *QtApplication = nullptr;

} // namespace

namespace Platform {

void Initialize()
{
    RequireDisplay();
    QtApplication = new QApplication(QtArgc, QtArgv);
    QApplication::setQuitOnLastWindowClosed(false); // only the main form ends the program
}

bool IsInitialized() { return QtApplication != nullptr; }

void RunEventLoop() { QApplication::exec(); }

void QuitEventLoop() { QCoreApplication::quit(); }

void ShutDown()
{
    delete QtApplication;
    QtApplication = nullptr;
}

void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner)
{
    const QString QtTitle = ToQt(Title);
    const QString QtMessage = ToQt(Message);
    QMessageBox Box(QMessageBox::Critical, QtTitle, QtMessage, QMessageBox::Ok, Owner ? Owner->Widget.data() : nullptr);
    // As on other desktops, Ctrl+C copies the box's title and message, to paste into a report.
    QShortcut Copy(QKeySequence::Copy, &Box);
    QObject::connect(&Copy, &QShortcut::activated, [&] { QGuiApplication::clipboard()->setText(QtTitle + '\n' + QtMessage); });
    Box.exec();
}

AnsiString ProgramName() { return program_invocation_short_name; }

} // namespace Platform
