#pragma once

// A window's painting as the screen shows it, for tests that compare a framework control's window
// with one that Windows' own classes make.
#include "tests/support/Driver.h"

#include <windows.h>

namespace Driver {

// What Driver::PictureOf gives for a control, for any window: what it paints when asked to print
// itself (WM_PRINTCLIENT).
TPicture PictureOfWindow(HWND Window);
// What the window paints for the screen (WM_PAINT), read from where that painting goes; the window
// must not be covered.
TPicture PaintedPictureOfWindow(HWND Window);
// What the screen shows of the window once it has painted what it was due to paint, without
// asking it to paint anew: what a change left on the screen.
TPicture ShownPictureOfWindow(HWND Window);

} // namespace Driver
