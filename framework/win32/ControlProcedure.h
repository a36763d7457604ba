#pragma once

// What the backend adds to the standard EDIT, BUTTON and STATIC controls: its own window
// procedure in front of the standard class's.
#include "Win32Handle.h"

// Lets the backend hear the messages of Window, linked to Handle (AttachHandle), before its
// standard class does, until the window is destroyed; false, with nothing changed, when Windows
// refuses (GetLastError says why).
bool HearControl(HWND Window, TWidgetHandle &Handle);
// True for a control's window whose messages the backend hears.
bool IsHeardControl(HWND Window);
LRESULT CALLBACK ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept;
// Edit's text would have grown beyond the limit: the message shows once the key or the paste
// has been handled.
void RefuseLongText(HWND Edit);
