#pragma once

// The window of a control: a standard control that the backend hears.
#include "Win32Handle.h"

// Creates the child window of the standard class, styles and text in Handle, visible on the window
// of Parent, or hidden on the waiting window when Parent is null, with its font, and lets the
// backend see its messages; raises EWin32Error when Windows refuses it.
HWND CreateChildWindow(TWidgetHandle &Handle, const TWidgetHandle *Parent);
