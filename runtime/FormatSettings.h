#pragma once

#include "AnsiString.h"

// The regional settings that number reading and formatting follow.
struct TFormatSettings {
    // UTF-8; some locales use a separator of more than one byte.
    AnsiString DecimalSeparator = ".";
};

// Reads the settings of the user's locale as POSIX resolves it for LC_NUMERIC
// (LC_ALL, then LC_NUMERIC, then LANG), without touching the process's global locale.
TFormatSettings LocaleFormatSettings();

// The user's settings, read once at start-up; a program may change them, as tests do.
extern TFormatSettings FormatSettings;
