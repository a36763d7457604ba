#pragma once

// The window procedure of forms.
#include "Win32Handle.h"

LRESULT CALLBACK FormProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept;
