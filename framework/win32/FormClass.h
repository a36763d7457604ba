#pragma once

// The one window class of forms.
#include "Win32Handle.h"

extern const wchar_t FormClassName[];

// Registers the class. False when Windows refuses.
bool RegisterFormClass();
bool IsFormClassRegistered();
void UnregisterFormClass();
bool IsFormWindow(HWND Window);
// The hidden window of the form Handle, at its place and with its title, whose messages reach Handle.
HWND CreateFormWindow(TWidgetHandle &Handle);
