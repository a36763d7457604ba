// main() of the widget tests on Win32: the real application object on the desktop of Windows or
// of Wine.
#include "framework/Forms.h"
#include "tests/support/Leftovers.h"

#include "framework/win32/Win32Handle.h"

#include <objbase.h>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists the tests, possibly where there is no desktop.
    if (!GTEST_FLAG_GET(list_tests)) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the screen-reader interface
        Application->Initialize();
    }
    FailTestsThatLeaveWidgets();
    return RUN_ALL_TESTS();
}
