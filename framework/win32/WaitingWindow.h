#pragma once

// The hidden window on which controls without a parent wait.
#include "Win32Handle.h"

// Made on first use, once the backend is initialised (null before); raises EWin32Error when
// Windows refuses it.
HWND WaitingWindow();
// Whether Window is the waiting window; never makes it.
bool IsWaitingWindow(HWND Window);
void DestroyWaitingWindow();
