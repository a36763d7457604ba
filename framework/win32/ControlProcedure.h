#pragma once

// What the backend adds to the standard EDIT and BUTTON controls, as a subclass of their windows.
#include "Win32Handle.h"

LRESULT CALLBACK ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                  DWORD_PTR Data) noexcept;
// Edit's text would have grown beyond the limit: the message shows once the key or the paste
// has been handled.
void RefuseLongText(HWND Edit);
