// The one place that asks the platform for the user's regional settings.
#include "../FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

TFormatSettings LocaleFormatSettings()
{
    TFormatSettings Settings;
    // The empty name makes newlocale resolve the environment the way POSIX says.
    locale_t Locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (Locale == static_cast<locale_t>(nullptr))
        return Settings; // an unknown or missing locale: the C locale's point
    const char *Separator = nl_langinfo_l(RADIXCHAR, Locale);
    if (Separator != nullptr && *Separator != '\0')
        Settings.DecimalSeparator = Separator;
    freelocale(Locale);
    return Settings;
}
