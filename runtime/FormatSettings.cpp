#include "FormatSettings.h"

const TFormatSettings FormatSettings = LocaleFormatSettings();
