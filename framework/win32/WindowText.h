#pragma once

// What any window says of itself, a control, a caption or a message box: its text and the name of
// its class.
#include "Win32Owned.h"

#include <string>

std::wstring WindowText(HWND Window);
std::wstring ClassNameOf(HWND Window);
