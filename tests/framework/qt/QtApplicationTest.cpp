// The application object on Qt, as the widget tests' main made it through Application->Initialize:
// the name and platform Qt was given, the app id a Wayland shell sees, that closing a window never
// ends the program, that the event loop runs until it is asked to end, and that Ctrl+C in the
// error box copies its title and message.
#include "framework/Platform.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QtApplication, QtSeesTheProgramsNameAndThePlatformThatWorks)
{
    // Qt takes the platform option it read out of the list and leaves the name.
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"zahlsumme"});
    EXPECT_EQ(QCoreApplication::applicationName(), "zahlsumme");
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}

TEST(QtApplication, ReportsTheDesktopEntrysIdAsItsAppId)
{
    // The name of packaging/de.zahlsumme.Zahlsumme.desktop without its extension.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "de.zahlsumme.Zahlsumme");
}

TEST(QtApplication, ClosingTheLastWindowLeavesTheProgramRunning)
{
    // Only the main form ends the program: a box or another window closed last must not.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(QtApplication, TheEventLoopRunsUntilItIsAskedToEnd)
{
    QObject Context; // takes the timer with it if the loop never ran it
    bool Ran = false;
    QTimer::singleShot(0, &Context, [&] {
        Ran = true;
        Platform::QuitEventLoop();
    });
    Platform::RunEventLoop();
    EXPECT_TRUE(Ran);
}

TEST(QtApplication, CtrlCInTheErrorBoxCopiesItsTitleAndMessage)
{
    QApplication::clipboard()->setText("vorher");
    // A shortcut fires in the active window only, and the box becomes active a moment after it
    // shows: the watch presses the key once it is, as a user can.
    Driver::TModalWatch Watch;
    EXPECT_TRUE(Watch.BoxOpenedBy([] { Platform::ShowErrorBox("Probe", "Etwas ging schief.", nullptr); },
                                  [] { Driver::Press(Driver::TKey::Copy); }));
    EXPECT_EQ(QApplication::clipboard()->text(), "Probe\nEtwas ging schief.");
}

} // namespace
