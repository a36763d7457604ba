#pragma once

#include "runtime/AnsiString.h"

#include <cstdint>
#include <span>
#include <vector>

// A colour: either 0x00BBGGRR, or one of the desktop's system colours, which follow the user's theme.
using TColor = std::int32_t;

constexpr TColor SystemColorFlag = static_cast<TColor>(0xFF000000);
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clBtnText = SystemColorFlag | 18;

constexpr bool IsSystemColor(TColor Color) { return (Color & SystemColorFlag) == SystemColorFlag; }

// A font as a designer describes it; a negative height is the character height in pixels.
struct TFont {
    AnsiString Name;
    int Height = 0; // 0: the desktop's default size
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
