#pragma once

// How far a label's caption really reaches when it is painted.
#include "Win32Handle.h"

#include <string>

// Where Text's ink lies as a left-aligned static control paints it in the font selected into
// Context, a memory context: Before, how many pixels it reaches left of the text's origin, and
// Reach, the size from the origin to its right and bottom ends, at least Extent, the text's
// advance. A glyph's ink may reach beyond its advance (an overhang: the bars of a euro sign, the
// hook of an f, a slanted letter), and the rasterizer may place glyphs a pixel off their measured
// advances, so only the painted ink tells.
struct TCaptionInk {
    int Before = 0;
    SIZE Reach{};
};
TCaptionInk CaptionInk(HDC Context, const std::wstring &Text, SIZE Extent);
// Paints Label as its static control does, with its caption in Font moved Indent pixels right, so
// that the ink left of the text's origin is not cut off by the label's edge.
void PaintCaptionIndented(HWND Label, HDC Context, HFONT Font, int Indent);
