#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Every variable that names a locale, or a category of one.
const char *const LocaleVariables[] = {"LC_ALL",         "LC_NUMERIC",        "LANG",        "LC_CTYPE",
                                       "LC_COLLATE",     "LC_TIME",           "LC_MONETARY", "LC_MESSAGES",
                                       "LC_PAPER",       "LC_NAME",           "LC_ADDRESS",  "LC_TELEPHONE",
                                       "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANGUAGE"};

// Sets the locale variables for one reading and puts the old values back after the test; each
// reading starts with all of them unset, so that neither the caller's environment nor an earlier
// reading can decide a case.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *Name : LocaleVariables) {
            const char *Value = std::getenv(Name);
            Saved[Name] = Value ? std::optional<std::string>(Value) : std::nullopt;
        }
    }
    void TearDown() override
    {
        for (const auto &[Name, Value] : Saved)
            Value ? setenv(Name.c_str(), Value->c_str(), 1) : unsetenv(Name.c_str());
    }
    static AnsiString SeparatorWith(std::initializer_list<std::pair<const char *, const char *>> Variables)
    {
        for (const char *Name : LocaleVariables)
            unsetenv(Name);
        for (const auto &[Name, Value] : Variables)
            setenv(Name, Value, 1);
        return LocaleFormatSettings().DecimalSeparator;
    }

private:
    std::map<std::string, std::optional<std::string>> Saved;
};

TEST_F(LocaleEnvironment, GermanGivesAComma) { EXPECT_EQ(SeparatorWith({{"LANG", "de_DE.UTF-8"}}), ","); }

TEST_F(LocaleEnvironment, CAndNothingGiveAPoint)
{
    EXPECT_EQ(SeparatorWith({}), ".");
    EXPECT_EQ(SeparatorWith({{"LANG", "C"}}), ".");
    EXPECT_EQ(SeparatorWith({{"LANG", "en_US.UTF-8"}}), ".");
}

TEST_F(LocaleEnvironment, NumericCategoryWinsOverLang)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}), ",");
}

TEST_F(LocaleEnvironment, LcAllWinsOverBoth)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_ALL", "C"}}), ".");
}

TEST_F(LocaleEnvironment, NumericCategoryWinsOverLangEitherWay)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}), ".");
}

TEST_F(LocaleEnvironment, LcAllWinsOverTheNumericCategoryEitherWay)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "C"}, {"LC_NUMERIC", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}), ",");
}

// An empty variable counts as unset: the next one in the order decides.
TEST_F(LocaleEnvironment, AnEmptyVariableIsPassedOver)
{
    EXPECT_EQ(SeparatorWith({{"LC_ALL", ""}, {"LC_NUMERIC", "de_DE.UTF-8"}}), ",");
    EXPECT_EQ(SeparatorWith({{"LC_NUMERIC", ""}, {"LANG", "de_DE.UTF-8"}}), ",");
}

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToThePoint)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "xx_YY.UTF-8"}}), ".");
    // The numeric category names a locale that is not there: not the one LANG names either.
    EXPECT_EQ(SeparatorWith({{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "xx_YY.UTF-8"}}), ".");
}

// Only the numeric category counts: another that names a locale of the other separator, or one
// that is not installed (en_DK for dates, a made-up one for messages), changes nothing.
TEST_F(LocaleEnvironment, OtherCategoriesChangeNothing)
{
    const struct {
        const char *Variable;
        const char *Value;
    } Others[] = {{"LC_TIME", "en_DK.UTF-8"},
                  {"LC_MESSAGES", "xx_YY.UTF-8"},
                  {"LC_CTYPE", "xx_YY.UTF-8"},
                  {"LC_MONETARY", "en_US.UTF-8"},
                  {"LC_PAPER", "en_US.UTF-8"}};
    for (const auto &Other : Others) {
        EXPECT_EQ(SeparatorWith({{"LANG", "de_DE.UTF-8"}, {Other.Variable, Other.Value}}), ",") << Other.Variable;
        EXPECT_EQ(SeparatorWith({{"LC_NUMERIC", "de_DE.UTF-8"}, {Other.Variable, Other.Value}}), ",") << Other.Variable;
    }
    EXPECT_EQ(SeparatorWith({{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}),
              ".");
}

} // namespace
