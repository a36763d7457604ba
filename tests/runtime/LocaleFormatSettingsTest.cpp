#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *Name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char *Value = std::getenv(Name);
            Saved[Name] = Value ? std::optional<std::string>(Value) : std::nullopt;
            unsetenv(Name);
        }
    }
    void TearDown() override
    {
        for (const auto &[Name, Value] : Saved)
            Value ? setenv(Name.c_str(), Value->c_str(), 1) : unsetenv(Name.c_str());
    }
    static AnsiString SeparatorWith(std::initializer_list<std::pair<const char *, const char *>> Variables)
    {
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

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToThePoint)
{
    EXPECT_EQ(SeparatorWith({{"LANG", "xx_YY.UTF-8"}}), ".");
}

} // namespace
