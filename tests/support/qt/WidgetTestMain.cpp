// main() of the widget tests: the real application object on Qt's offscreen platform.
#include "framework/Forms.h"
#include "tests/support/Leftovers.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // Test discovery runs the binary at build time, where there is no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    FailTestsThatLeaveWidgets();
    return RUN_ALL_TESTS();
}
