// The application's half on Qt: the connection to the desktop and the event loop.
#include "QtDisplay.h"

#include "framework/Platform.h"
#include "runtime/Exception.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>

namespace {

// Qt keeps a reference to argc and argv for the life of the application. The program takes no
// arguments; Qt sees the program's name and the platform that was found to work.
char QtProgramName[] = "zahlsumme";
char QtPlatformOption[] = "-platform";
QByteArray QtPlatformName;
int QtArgc;
char *QtArgv[4];

// The window is German, so the toolkit's own texts (the boxes' menus, the buttons of its
// dialogs) are German too, whatever the user's locale says.
void LoadGermanTexts(QApplication &Application)
{
    auto *Translator = new QTranslator(&Application);
    if (Translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(Translator);
}

// Freed by ShutDown, never at exit: when an error ends the program early, Qt's own statics may
// be gone by the time static destructors run.
QApplication *QtApplication = nullptr;

} // namespace

namespace Platform {

void Initialize()
{
    const TReachablePlatform Reachable;
    QtPlatformName = Reachable.Name();
    QtArgc = 3; // Qt takes the arguments it reads out of the list
    QtArgv[0] = QtProgramName;
    QtArgv[1] = QtPlatformOption;
    QtArgv[2] = QtPlatformName.data();
    QtArgv[3] = nullptr;
    QtApplication = new QApplication(QtArgc, QtArgv);
    // A Wayland shell finds the launcher and the icon of a window by its app id, the desktop
    // entry's id; on X it goes by WM_CLASS, which stays the program's name.
    QGuiApplication::setDesktopFileName(ZAHLSUMME_APP_ID);
    LoadGermanTexts(*QtApplication);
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

// glibc's name of the running program: one reason this backend is Linux's own.
AnsiString ProgramName() { return program_invocation_short_name; }

} // namespace Platform
