// The application object on Qt, as the widget tests' main made it through Application->Initialize:
// the name and platform Qt was given, the app id a Wayland shell sees, that closing a window never
// ends the program, that the event loop runs until it is asked to end, and that Ctrl+C in the
// error box copies its title and message.
#include "framework/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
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
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, [&] {
        // A shortcut fires in the active window only, and the box becomes active a moment after
        // it shows: a key pressed before that is a key no user could press.
        QWidget *Box = QApplication::activeModalWidget();
        if (Box && Box->isActiveWindow()) {
            QTest::keyClick(Box, Qt::Key_C, Qt::ControlModifier);
            Box->close();
        }
    });
    Watch.start(20);
    Platform::ShowErrorBox("Probe", "Etwas ging schief.", nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "Probe\nEtwas ging schief.");
}

} // namespace
