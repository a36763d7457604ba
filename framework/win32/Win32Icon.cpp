#include "Win32Icon.h"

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

// The monochrome mask for systems that draw icons without their alpha channel: set bits are
// transparent. Rows are padded to 16 bits.
std::vector<std::uint8_t> MaskOf(const std::vector<std::uint32_t> &Pixels, int Size)
{
    const int Stride = (Size + 15) / 16 * 2;
    std::vector<std::uint8_t> Mask(static_cast<std::size_t>(Stride * Size), 0);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            if ((Pixels[static_cast<std::size_t>(Y * Size + X)] >> 24) < 128)
                Mask[static_cast<std::size_t>(Y * Stride + X / 8)] |= static_cast<std::uint8_t>(0x80 >> (X % 8));
    return Mask;
}

} // namespace

TOwnedIcon CreateIconOfSize(const TIcon &Icon, int Size)
{
    if (Icon.Width <= 0 || Icon.Height <= 0 || Size <= 0)
        return {};
    const std::vector<std::uint32_t> Pixels = Resampled(Icon, Size);

    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Size;
    Info.bmiHeader.biHeight = -Size; // rows from the top, as in TIcon
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32; // 0xAARRGGBB is the DIB's byte order BGRA
    Info.bmiHeader.biCompression = BI_RGB;
    void *Bits = nullptr;
    const TOwnedBitmap Color(CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0));
    if (!Color)
        return {};
    std::memcpy(Bits, Pixels.data(), Pixels.size() * sizeof Pixels[0]);
    const std::vector<std::uint8_t> MaskBits = MaskOf(Pixels, Size);
    const TOwnedBitmap Mask(CreateBitmap(Size, Size, 1, 1, MaskBits.data()));
    if (!Mask)
        return {};

    // The icon has copies of both bitmaps.
    ICONINFO Parts{};
    Parts.fIcon = TRUE;
    Parts.hbmMask = Mask.get();
    Parts.hbmColor = Color.get();
    return TOwnedIcon(CreateIconIndirect(&Parts));
}

void SendIcons(const TWidgetHandle &Form)
{
    if (Form.SmallIcon)
        SendMessageW(Form.Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Form.SmallIcon.get()));
    if (Form.BigIcon)
        SendMessageW(Form.Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Form.BigIcon.get()));
}
