#include "CaptionInk.h"

#include "WindowText.h"

#include <algorithm>

namespace {

// How a static control of SS_LEFT | SS_NOPREFIX paints its text, without clipping to the text's
// rectangle, which would hide the ink left of it.
constexpr UINT LabelTextFormat = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP;

} // namespace

TCaptionInk CaptionInk(HDC Context, const std::wstring &Text, SIZE Extent)
{
    // Painted white on black, with room on every side for any overhang, in a picture of the
    // screen's depth, so that it is smoothed as the screen's text is.
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Context, &Metrics);
    const int Margin = std::max<int>(Metrics.tmHeight, 1);
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Extent.cx + 2 * Margin;
    Format.bmiHeader.biHeight = -(Extent.cy + 2 * Margin); // top-down
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    void *Bits = nullptr;
    const TOwnedBitmap Picture(CreateDIBSection(Context, &Format, DIB_RGB_COLORS, &Bits, nullptr, 0));
    if (!Picture || !Bits)
        return {0, Extent};
    const TSelection Selected(Context, Picture.get());
    SetBkMode(Context, TRANSPARENT);
    SetTextColor(Context, RGB(255, 255, 255));
    RECT Area{Margin, Margin, Format.bmiHeader.biWidth, -Format.bmiHeader.biHeight};
    DrawTextW(Context, Text.c_str(), static_cast<int>(Text.size()), &Area, LabelTextFormat);
    GdiFlush();
    const auto *Pixels = static_cast<const DWORD *>(Bits);
    TCaptionInk Ink{0, Extent};
    for (int Y = 0; Y < -Format.bmiHeader.biHeight; ++Y)
        for (int X = 0; X < Format.bmiHeader.biWidth; ++X)
            if (Pixels[Y * Format.bmiHeader.biWidth + X] & 0xFFFFFF) {
                Ink.Before = std::max(Ink.Before, Margin - X);
                Ink.Reach.cx = std::max<LONG>(Ink.Reach.cx, X + 1 - Margin);
                Ink.Reach.cy = std::max<LONG>(Ink.Reach.cy, Y + 1 - Margin);
            }
    return Ink;
}

void PaintCaptionIndented(HWND Label, HDC Context, HFONT Font, int Indent)
{
    // The parent gives the colours, as it does for the static control's own painting.
    const auto Brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(Label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(Context), reinterpret_cast<LPARAM>(Label)));
    RECT Area{};
    GetClientRect(Label, &Area);
    FillRect(Context, &Area, Brush ? Brush : GetSysColorBrush(COLOR_BTNFACE));
    const TSelection Selected(Context, Font);
    const std::wstring Text = WindowText(Label);
    Area.left += Indent;
    DrawTextW(Context, Text.c_str(), static_cast<int>(Text.size()), &Area, LabelTextFormat);
}
