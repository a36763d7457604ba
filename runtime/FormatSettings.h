#pragma once

#include "AnsiString.h"

// The regional settings that number reading and formatting follow.
struct TFormatSettings {
    // UTF-8; some locales use a separator of more than one byte.
    AnsiString DecimalSeparator = ".";
};

// Reads the user's regional settings without touching the process's global locale: on POSIX the
// locale that LC_NUMERIC resolves to (LC_ALL, then LC_NUMERIC, then LANG), on Windows the user's
// locale. Falls back to the point when the platform has nothing usable.
TFormatSettings LocaleFormatSettings();

// The user's settings, read once at start-up; a program may change them, as tests do.
extern TFormatSettings FormatSettings;
