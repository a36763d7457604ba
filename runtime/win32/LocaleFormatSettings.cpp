// The one place that asks Windows for the user's regional settings.
#include "../FormatSettings.h"
#include "WideText.h"

#include <windows.h>

TFormatSettings LocaleFormatSettings()
{
    TFormatSettings Settings;
    wchar_t Separator[LOCALE_NAME_MAX_LENGTH] = {};
    // The decimal separator as the user set it in the regional settings (up to three characters).
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Separator, LOCALE_NAME_MAX_LENGTH) > 1) {
        AnsiString Utf8 = FromWide(Separator, wcslen(Separator));
        if (!Utf8.empty())
            Settings.DecimalSeparator = std::move(Utf8);
    }
    return Settings;
}
