#pragma once

// The fonts the controls show, one per face, height, style and density, owned by the backend.
#include "Win32Handle.h"

// The font of Description, made on first use and shared by every control that shows it; raises
// EWin32Error, and keeps nothing, when Windows refuses to make it.
HFONT SharedFont(const LOGFONTW &Description);
// Frees the shared fonts once no window shows them any more, at shut-down.
void FreeSharedFonts();
