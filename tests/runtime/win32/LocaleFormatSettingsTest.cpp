// The user's decimal separator on Windows, through the real regional settings. Wine takes them
// from LANG when a program starts, so ctest runs each suite in a program started with the LANG
// that the suite's name says (see CMakeLists.txt beside this file).
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <windows.h>

namespace {

TEST(GermanRegionalSettings, GiveAComma) { EXPECT_EQ(LocaleFormatSettings().DecimalSeparator, ","); }

TEST(EnglishRegionalSettings, GiveAPoint) { EXPECT_EQ(LocaleFormatSettings().DecimalSeparator, "."); }

struct TUserSeparator {
    const char *Name;
    const wchar_t *Set;
    const char *Utf8;
};

// Names each case in ctest's list.
void PrintTo(const TUserSeparator &Separator, std::ostream *Out) { *Out << Separator.Name; }

// A separator that the user chose in the regional settings, of up to three characters of any
// kind; the user's choice is put back afterwards.
class GermanRegionalSettingsChangedByTheUser : public ::testing::TestWithParam<TUserSeparator> {
protected:
    void SetUp() override
    {
        ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Saved, std::size(Saved)), 0);
    }
    void TearDown() override { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Saved); }

private:
    wchar_t Saved[4] = {};
};

TEST_P(GermanRegionalSettingsChangedByTheUser, GiveTheirSeparatorInUtf8)
{
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, GetParam().Set));
    EXPECT_EQ(LocaleFormatSettings().DecimalSeparator, GetParam().Utf8);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Separators, GermanRegionalSettingsChangedByTheUser,
                         ::testing::Values(TUserSeparator{"Point", L".", "."},
                                           TUserSeparator{"MiddleDot", L"\u00B7", "\xC2\xB7"},
                                           TUserSeparator{"ArabicDecimalSeparator", L"\u066B", "\xD9\xAB"},
                                           TUserSeparator{"DecimalSeparatorKey", L"\u2396", "\xE2\x8E\x96"},
                                           TUserSeparator{"ThreeCharacters", L",,,", ",,,"}));
// clang-format on

} // namespace
