// The one place that asks Windows for the user's regional settings.
#include "../FormatSettings.h"

#include <windows.h>

namespace {

AnsiString Utf8FromWide(const wchar_t *Text)
{
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (Size <= 1)
        return {};
    AnsiString Out(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, Out.data(), Size, nullptr, nullptr);
    Out.resize(static_cast<std::size_t>(Size - 1)); // without the terminating NUL
    return Out;
}

} // namespace

TFormatSettings LocaleFormatSettings()
{
    TFormatSettings Settings;
    wchar_t Separator[LOCALE_NAME_MAX_LENGTH] = {};
    // The decimal separator as the user set it in the regional settings (up to three characters).
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Separator, LOCALE_NAME_MAX_LENGTH) > 1) {
        AnsiString Utf8 = Utf8FromWide(Separator);
        if (!Utf8.empty())
            Settings.DecimalSeparator = std::move(Utf8);
    }
    return Settings;
}
