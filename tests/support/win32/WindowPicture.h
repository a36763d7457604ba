#pragma once

// A window's painting as the screen shows it, for tests that compare a framework control's window
// with one that Windows' own classes make.
#include "tests/support/Driver.h"

#include <windows.h>

namespace Driver {

// What Driver::PictureOf gives for a control, for any window.
TPicture PictureOfWindow(HWND Window);

} // namespace Driver
