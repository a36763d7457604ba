/*
 * Holds the global settings; initialisers of globals elsewhere cannot rely on them.
 */
#include "FormatSettings.h"

TFormatSettings FormatSettings = LocaleFormatSettings();
