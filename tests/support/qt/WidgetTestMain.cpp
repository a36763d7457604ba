// main() of the widget tests: the real application object on Qt's offscreen platform.
#include "framework/Forms.h"
#include "tests/support/Leftovers.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // Offscreen whatever platform the shell names, in ctest's runs and in test discovery at build
    // time, where there is no display: the one place that chooses the widget tests' platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    FailTestsThatLeaveWidgets();
    return RUN_ALL_TESTS();
}
