// The application object on Qt: the connection to the desktop, the event loop and the error box.
#include "framework/Forms.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

struct TApplication::TPlatform {
    std::unique_ptr<QApplication> Qt;
};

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

} // namespace

// Never destroyed: when an error ends the program early, the forms and the toolkit are left to the
// operating system, because Qt's own statics may be gone by the time static destructors run.
TApplication *const Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr), FTitle(program_invocation_short_name), FPlatform(new TPlatform) {}

TApplication::~TApplication() { ShutDown(); }

void TApplication::Initialize()
{
    if (FPlatform->Qt)
        return;
    RequireDisplay();
    FPlatform->Qt = std::make_unique<QApplication>(QtArgc, QtArgv);
    QApplication::setQuitOnLastWindowClosed(false); // only the main form ends the program
}

void TApplication::ShutDown()
{
    DestroyComponents();
    FPlatform->Qt.reset();
}

void TApplication::Run()
{
    if (!FPlatform->Qt)
        throw Exception("Application->Initialize() wurde nicht aufgerufen.");
    if (FMainForm) {
        FMainForm->Show();
        QApplication::exec();
    }
    // The loop is over: free the forms, then the toolkit, while all of Qt still exists.
    ShutDown();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::ShowException(const Exception &E)
{
    if (!FPlatform->Qt) {
        std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), E.Message().c_str());
        return;
    }
    const QString Title = QString::fromStdString(FTitle);
    const QString Message = QString::fromStdString(E.Message());
    QMessageBox Box(QMessageBox::Critical, Title, Message, QMessageBox::Ok);
    // As on other desktops, Ctrl+C copies the box's title and message, to paste into a report.
    QShortcut Copy(QKeySequence::Copy, &Box);
    QObject::connect(&Copy, &QShortcut::activated, [&] { QGuiApplication::clipboard()->setText(Title + '\n' + Message); });
    Box.exec();
}
