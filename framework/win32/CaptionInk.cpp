#include "CaptionInk.h"

#include "Win32Owned.h"

#include <algorithm>

SIZE CaptionInk(HDC Context, const std::wstring &Text, SIZE Extent)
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
        return Extent;
    const TSelection Selected(Context, Picture.get());
    SetBkMode(Context, TRANSPARENT);
    SetTextColor(Context, RGB(255, 255, 255));
    RECT Area{Margin, Margin, Format.bmiHeader.biWidth, -Format.bmiHeader.biHeight};
    // The flags a static control of SS_LEFT | SS_NOPREFIX paints its text with.
    DrawTextW(Context, Text.c_str(), static_cast<int>(Text.size()), &Area,
              DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    GdiFlush();
    const auto *Pixels = static_cast<const DWORD *>(Bits);
    SIZE Reach = Extent;
    for (int Y = 0; Y < -Format.bmiHeader.biHeight; ++Y)
        for (int X = 0; X < Format.bmiHeader.biWidth; ++X)
            if (Pixels[Y * Format.bmiHeader.biWidth + X] & 0xFFFFFF) {
                Reach.cx = std::max<LONG>(Reach.cx, X + 1 - Margin);
                Reach.cy = std::max<LONG>(Reach.cy, Y + 1 - Margin);
            }
    return Reach;
}
