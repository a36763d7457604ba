#pragma once

// How far a label's caption really reaches when it is painted.
#include "Win32Handle.h"

#include <string>

// The size from a label's corner to the right and bottom ends of Text's ink as a left-aligned
// static control paints it in the font selected into Context, which is a memory context; at least
// Extent, the text's advance. A glyph's ink may reach beyond its advance (an overhang: the arcs of
// a euro sign, the hook of an f, a slanted letter), and the rasterizer may place glyphs a pixel
// off their measured advances, so only the painted ink tells.
SIZE CaptionInk(HDC Context, const std::wstring &Text, SIZE Extent);
