#include "Win32Icon.h"

#include "Win32Error.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The source pixels [First, Last) that target pixel Index of Count covers, out of Source.
std::pair<int, int> Covered(int Index, int Count, int Source)
{
    const int First = Index * Source / Count;
    return {First, std::max(First + 1, (Index + 1) * Source / Count)};
}

// Each target pixel is the average of the pixels it covers, weighted by their opacity so that
// transparent pixels lend no colour to the edge.
std::vector<std::uint32_t> Resampled(const TIcon &Icon, int Size)
{
    std::vector<std::uint32_t> Result(static_cast<std::size_t>(Size) * static_cast<std::size_t>(Size));
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            const auto [Top, Bottom] = Covered(Y, Size, Icon.Height);
            const auto [Left, Right] = Covered(X, Size, Icon.Width);
            std::uint64_t Alpha = 0, Red = 0, Green = 0, Blue = 0, Count = 0;
            for (int SourceY = Top; SourceY < Bottom; ++SourceY)
                for (int SourceX = Left; SourceX < Right; ++SourceX) {
                    const std::uint32_t Pixel = Icon.Pixels[static_cast<std::size_t>(SourceY * Icon.Width + SourceX)];
                    const std::uint32_t A = Pixel >> 24;
                    Alpha += A;
                    Red += A * ((Pixel >> 16) & 0xFF);
                    Green += A * ((Pixel >> 8) & 0xFF);
                    Blue += A * (Pixel & 0xFF);
                    ++Count;
                }
            std::uint32_t Pixel = 0;
            if (Alpha > 0)
                Pixel = static_cast<std::uint32_t>(Alpha / Count) << 24 |
                        static_cast<std::uint32_t>(Red / Alpha) << 16 | static_cast<std::uint32_t>(Green / Alpha) << 8 |
                        static_cast<std::uint32_t>(Blue / Alpha);
            Result[static_cast<std::size_t>(Y * Size + X)] = Pixel;
        }
    return Result;
}

// The icon as Windows stores it in a resource: the header, the colour rows and the monochrome
// mask for systems that draw icons without their alpha channel (set bits are transparent), both
// from the bottom row up, each row padded to 32 bits.
std::vector<std::uint8_t> IconResource(const std::vector<std::uint32_t> &Pixels, int Size)
{
    BITMAPINFOHEADER Header{};
    Header.biSize = sizeof Header;
    Header.biWidth = Size;
    Header.biHeight = 2 * Size; // the colour rows and the mask rows
    Header.biPlanes = 1;
    Header.biBitCount = 32; // 0xAARRGGBB is the DIB's byte order BGRA
    Header.biCompression = BI_RGB;
    const std::size_t Rows = static_cast<std::size_t>(Size);
    const std::size_t ColourStride = Rows * sizeof(std::uint32_t), MaskStride = (Rows + 31) / 32 * 4;
    std::vector<std::uint8_t> Resource(sizeof Header + Rows * (ColourStride + MaskStride), 0);
    std::memcpy(Resource.data(), &Header, sizeof Header);
    std::uint8_t *const Colours = Resource.data() + sizeof Header;
    std::uint8_t *const Mask = Colours + Rows * ColourStride;
    for (std::size_t Y = 0; Y < Rows; ++Y) {
        const std::size_t Row = Rows - 1 - Y; // TIcon's rows run from the top
        std::memcpy(Colours + Row * ColourStride, &Pixels[Y * Rows], ColourStride);
        for (std::size_t X = 0; X < Rows; ++X)
            if ((Pixels[Y * Rows + X] >> 24) < 128)
                Mask[Row * MaskStride + X / 8] |= static_cast<std::uint8_t>(0x80 >> (X % 8));
    }
    return Resource;
}

} // namespace

TOwnedIcon CreateIconOfSize(const TIcon &Icon, int Size)
{
    if (Icon.Width <= 0 || Icon.Height <= 0 || Size <= 0)
        return {};
    // Made from the resource form in one step: under Wine in half the time of making both bitmaps
    // and the icon from them.
    std::vector<std::uint8_t> Resource = IconResource(Resampled(Icon, Size), Size);
    SetLastError(0); // GDI may fail without a code: then the message says 0, not an older one
    TOwnedIcon Made(CreateIconFromResourceEx(Resource.data(), static_cast<DWORD>(Resource.size()), TRUE, 0x00030000,
                                             Size, Size, LR_DEFAULTCOLOR));
    if (!Made)
        RaiseLastError("Windows hat das Symbol des Fensters nicht angelegt");
    return Made;
}

void SendIcons(const TWidgetHandle &Form)
{
    if (Form.SmallIcon)
        SendMessageW(Form.Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Form.SmallIcon.get()));
    if (Form.BigIcon)
        SendMessageW(Form.Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Form.BigIcon.get()));
}
