#include "runtime/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct TEncoded {
    char32_t Code;
    const char *Bytes;
};

// The first and last code point of each length, as the UTF-8 standard writes them.
TEST(AppendUtf8, WritesEachLengthUpToItsLastCodePoint)
{
    // One case a line.
    // clang-format off
    for (const TEncoded &Case : {
        TEncoded{0x00, ""},
        TEncoded{0x7F, "\x7F"},
        TEncoded{0x80, "\xC2\x80"},
        TEncoded{0x7FF, "\xDF\xBF"},
        TEncoded{0x800, "\xE0\xA0\x80"},
        TEncoded{0xFFFF, "\xEF\xBF\xBF"},
        TEncoded{0x10000, "\xF0\x90\x80\x80"},
        TEncoded{0x10FFFF, "\xF4\x8F\xBF\xBF"},
    }) {
        // clang-format on
        AnsiString Out = "a";
        AppendUtf8(Out, Case.Code);
        const AnsiString Expected = Case.Code == 0 ? AnsiString("a", 2) : "a" + AnsiString(Case.Bytes);
        EXPECT_EQ(Out, Expected) << std::hex << "U+" << static_cast<unsigned>(Case.Code);
    }
}

} // namespace
