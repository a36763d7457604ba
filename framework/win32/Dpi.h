#pragma once

// Density scaling between the designed 96-dpi pixels and the monitor's.
#include "Win32Handle.h"

// The dots per inch of the monitor that Window is on (its top-level window's, for a child): for a
// form, the one that WM_DPICHANGED last named.
int DpiOf(HWND Window);
inline int FromDesign(int Value, int Dpi) { return MulDiv(Value, Dpi, 96); }
