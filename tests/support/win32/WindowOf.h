#pragma once

// The real window of a control, for the tests that read or drive it: made now if it waits.
#include "framework/Controls.h"
#include "framework/win32/Win32Handle.h"

inline HWND WindowOf(const TControl &Control) { return EnsureWindow(Control.Handle()); }
