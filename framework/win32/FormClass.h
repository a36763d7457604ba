#pragma once

// The one window class of forms.
#include "Win32Handle.h"

// Registers the class. False when Windows refuses.
bool RegisterFormClass();
bool IsFormClassRegistered();
void UnregisterFormClass();
bool IsFormWindow(HWND Window);
// A hidden form window whose messages reach Handle.
HWND CreateFormWindow(TWidgetHandle &Handle);
