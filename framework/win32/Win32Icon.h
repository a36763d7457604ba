#pragma once

// Icons of the size Windows asks for, from the framework's decoded picture.
#include "framework/Graphics.h"

#include "Win32Handle.h"

// Size x Size pixels, averaged down from Icon or repeated up; empty for an empty Icon. Raises
// EWin32Error when Windows refuses it.
TOwnedIcon CreateIconOfSize(const TIcon &Icon, int Size);
// Gives Form's window the icons its handle holds: the small one for the title bar, the big one for
// the task switcher.
void SendIcons(const TWidgetHandle &Form);
