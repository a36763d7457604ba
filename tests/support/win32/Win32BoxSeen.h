#pragma once

// What the modal watch reads of an open message box on Win32, from its window and its controls.
#include "framework/win32/Win32Handle.h"
#include "tests/support/Driver.h"

namespace Driver {

TBoxSeen SeenOf(HWND Box);

} // namespace Driver
