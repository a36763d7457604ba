#pragma once

// The one window class of forms.
#include "Win32Handle.h"

extern const wchar_t FormClassName[];

// Registers the class. False when Windows refuses.
bool RegisterFormClass();
bool IsFormClassRegistered();
void UnregisterFormClass();
bool IsFormWindow(HWND Window);
// A form window keeps its handle in its extra bytes, from this offset on (AttachHandle), where the
// form's procedure reads it for every message.
constexpr int FormHandleSlot = 0;
TWidgetHandle *FormHandleOf(HWND Window);
// The hidden window of the form Handle, at its place and with its title, whose messages reach
// Handle; raises EWin32Error when Windows refuses it.
HWND CreateFormWindow(TWidgetHandle &Handle);
