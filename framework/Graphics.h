#pragma once

#include "runtime/AnsiString.h"

#include <cstdint>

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
