#pragma once

#include "runtime/AnsiString.h"

#include <cstdint>
#include <span>
#include <vector>

// A colour: either red, green and blue of 0 to 255 each, red in the lowest byte and blue in the
// third (ColorOfRgb), as form descriptions write it; or one of the desktop's system colours
// (SystemColorFlag set), which follow the user's theme.
using TColor = std::int32_t;

constexpr TColor ColorOfRgb(int Red, int Green, int Blue) { return Red | Green << 8 | Blue << 16; }
constexpr int RedOf(TColor Color) { return Color & 0xFF; }
constexpr int GreenOf(TColor Color) { return Color >> 8 & 0xFF; }
constexpr int BlueOf(TColor Color) { return Color >> 16 & 0xFF; }

constexpr TColor SystemColorFlag = static_cast<TColor>(0xFF000000);
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clBtnText = SystemColorFlag | 18;

constexpr bool IsSystemColor(TColor Color) { return (Color & SystemColorFlag) == SystemColorFlag; }

// A font as a designer describes it.
struct TFont {
    AnsiString Name;
    // The character height (the em, without the leading above it) in designed 96-dpi pixels,
    // whatever the sign: form descriptions write it negative. 0: the desktop's default size.
    int Height = 0;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

// A picture, decoded once in neutral code; each backend turns it into its own icon.
struct TIcon {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0xAARRGGBB, row by row from the top; alpha 0 or 255
};

// Decodes an XPM image given as the lines of its C array, with the array's size. Raises Exception
// for one it cannot read, also when its header promises more lines than the array has.
TIcon IconFromXpm(std::span<const char *const> Xpm);
