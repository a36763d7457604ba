// main() of the widget tests on Win32: the real application object on the desktop of Windows or
// of Wine.
#include "framework/Forms.h"
#include "tests/support/Leftovers.h"

#include "framework/win32/Win32Handle.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A run that tests/wine/run asked to be at a density (ZAHLSUMME_WINE_DPI) whose screen has
// another one would test nothing of that density.
bool HasTheDensityAskedFor()
{
    const char *Asked = std::getenv("ZAHLSUMME_WINE_DPI");
    if (!Asked)
        return true;
    const int Dpi = GetDeviceCaps(TWindowDc(nullptr).Get(), LOGPIXELSY);
    if (Dpi == std::atoi(Asked))
        return true;
    std::fprintf(stderr, "the screen has %d dpi, not the %s asked for\n", Dpi, Asked);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists the tests, possibly where there is no desktop.
    if (!GTEST_FLAG_GET(list_tests)) {
        if (!HasTheDensityAskedFor())
            return 1;
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the screen-reader interface
        Application->Initialize();
    }
    FailTestsThatLeaveWidgets();
    return RUN_ALL_TESTS();
}
