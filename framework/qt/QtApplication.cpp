// The application's half on Qt: the connection to the desktop, the event loop and the error box.
#include "QtDisplay.h"
#include "QtHandle.h"
#include "QtText.h"

#include "framework/Platform.h"
#include "runtime/Exception.h"

#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QShortcut>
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

constexpr char16_t LeftToRightMark = 0x200E;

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

void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner)
{
    const QString QtTitle = ToQt(Title);
    const QString QtMessage = ToQt(Message);
    // Qt takes a label's direction from its first letter, so that a Hebrew quote at the start
    // would turn the whole German sentence around (isolates do not stop it in Qt 6.4). A
    // left-to-right mark first makes the paragraph left to right; Qt draws it as nothing. The
    // copy goes without it.
    const QString Shown = QChar(LeftToRightMark) + QtMessage;
    QMessageBox Box(QMessageBox::Critical, QtTitle, Shown, QMessageBox::Ok, Owner ? Owner->Widget.data() : nullptr);
    // As on other desktops, Ctrl+C copies the box's title and message, to paste into a report.
    QShortcut Copy(QKeySequence::Copy, &Box);
    QObject::connect(&Copy, &QShortcut::activated,
                     [&] { QGuiApplication::clipboard()->setText(QtTitle + '\n' + QtMessage); });
    Box.exec();
}

// glibc's name of the running program: one reason this backend is Linux's own.
AnsiString ProgramName() { return program_invocation_short_name; }

} // namespace Platform
