#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AppendUtf8, WritesEachLengthUpToItsBound)
{
    const struct {
        char32_t Code;
        std::string Bytes;
    } Cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto &Case : Cases) {
        AnsiString Out = "a";
        AppendUtf8(Out, Case.Code);
        EXPECT_EQ(Out, "a" + Case.Bytes) << std::hex << static_cast<unsigned>(Case.Code);
    }
}

} // namespace
