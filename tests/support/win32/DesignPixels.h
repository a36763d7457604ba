#pragma once

// The tests compare places and sizes in the designed 96-dpi pixels, whatever the monitor's density.
#include "framework/win32/Dpi.h"

inline int ToDesign(int Value, int Dpi) { return MulDiv(Value, 96, Dpi); }
