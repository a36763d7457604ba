// The XPM decoder: the pixels of the formats the program carries, and a clear error for others.
#include "framework/Graphics.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds small XPM images to IconFromXpm and checks what comes back. Two tests compare the decoded
// size and pixels with values worked out by hand. The rest is one parameterised test: each TBadXpm
// in the list at the end is run by itself through the decoder, which must throw an Exception whose
// full text matches the case.
TEST(IconFromXpm, DecodesColoursAndTransparencyRowByRow)
{
    // The header reads 3 wide, 2 high, 3 colours, 1 character a pixel, so three colour lines and
    // then two rows follow. The extra spaces and mixed-case digits of b are deliberate variations.
    const char *const Xpm[] = {"3 2 3 1", ". c None", "r c #FF0000", "b  c  #0a1B2c", "r.b", "bbr"};
    const TIcon Icon = IconFromXpm(Xpm);
    EXPECT_EQ(Icon.Width, 3);
    EXPECT_EQ(Icon.Height, 2);
    // Pixels are 0xAARRGGBB, top row first: "r.b" gives opaque red, 0 for None, then 0xFF0A1B2C.
    EXPECT_EQ(Icon.Pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0x00000000, 0xFF0A1B2C, 0xFF0A1B2C, 0xFF0A1B2C, 0xFFFF0000}));
}

// Every hexadecimal digit, in either case, at every place of a colour.
TEST(IconFromXpm, ReadsEveryHexadecimalDigit)
{
    const char *const Xpm[] = {"4 1 4 1", "a c #012345", "b c #6789ab", "c c #cdefAB", "d c #CDEF09", "abcd"};
    EXPECT_EQ(IconFromXpm(Xpm).Pixels, (std::vector<std::uint32_t>{0xFF012345, 0xFF6789AB, 0xFFCDEFAB, 0xFFCDEF09}));
}

struct TBadXpm {
    const char *What;
    std::vector<const char *> Lines;
    // Only the part that differs between cases; the test adds the common opening and the final
    // full stop.
    const char *Message;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its label.
void PrintTo(const TBadXpm &Case, std::ostream *Out) { *Out << Case.What; }

class IconFromXpmRefuses : public ::testing::TestWithParam<TBadXpm> {};

TEST_P(IconFromXpmRefuses, WhatItCannotRead)
{
    // No NULL after the last line, as in a real XPM array: the decoder stops at the array's end.
    const std::vector<const char *> &Lines = GetParam().Lines;
    try {
        IconFromXpm(Lines);
        // Reached only if nothing was thrown; it records the failure and returns from the test.
        FAIL() << "no error";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), AnsiString("Das Bild lässt sich nicht lesen: ") + GetParam().Message + ".");
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Errors, IconFromXpmRefuses, ::testing::Values(
    TBadXpm{"no header", {}, "es fehlt der Kopf"},
    TBadXpm{"a word in the header", {"2 x 1 1", "a c None", "aa"}, "der Kopf erwartet vier positive Zahlen"},
    TBadXpm{"a zero width", {"0 1 1 1", "a c None", ""}, "der Kopf erwartet vier positive Zahlen"},
    TBadXpm{"a short header", {"2 1 1", "a c None", "aa"}, "der Kopf erwartet vier positive Zahlen"},
    TBadXpm{"two characters a pixel", {"1 1 1 2", "aa c None", "aa"}, "nur ein Zeichen je Bildpunkt wird unterstützt"},
    TBadXpm{"a hotspot in the header", {"1 1 1 1 0 0", "a c None", "a"}, "nur ein Zeichen je Bildpunkt wird unterstützt"},
    TBadXpm{"a missing colour", {"1 1 2 1", "a c None"}, "es fehlen Farben"},
    TBadXpm{"only a header", {"1 1 1 1"}, "es fehlen Farben"},
    TBadXpm{"a monochrome key", {"1 1 1 1", "a m #000000", "a"}, "nur Farben der Form „c #RRGGBB“ oder „c None“ werden unterstützt"},
    TBadXpm{"a colour name", {"1 1 1 1", "a c red", "a"}, "unbekannte Farbe in „a c red“"},
    TBadXpm{"a short colour", {"1 1 1 1", "a c #FFF", "a"}, "unbekannte Farbe in „a c #FFF“"},
    TBadXpm{"a colour that is not hex", {"1 1 1 1", "a c #GG0000", "a"}, "unbekannte Farbe in „a c #GG0000“"},
    TBadXpm{"a short row", {"2 2 1 1", "a c None", "aa", "a"}, "Zeile 2 hat nicht 2 Bildpunkte"},
    TBadXpm{"a missing row", {"2 2 1 1", "a c None", "aa"}, "Zeile 2 hat nicht 2 Bildpunkte"},
    TBadXpm{"an undeclared pixel", {"2 1 1 1", "a c None", "ab"}, "Zeile 1 nutzt eine Farbe, die nicht erklärt ist"}));
// clang-format on

} // namespace
