// A message box as Windows shows it: its message and how it is drawn, the icon its static control
// shows compared by its pixels with the system's icons, its frame's buttons, its owner and its place.
#include "Win32BoxSeen.h"

#include "DesignPixels.h"

#include "framework/win32/Dpi.h"
#include "framework/win32/Win32Owned.h"
#include "framework/win32/WindowText.h"
#include "runtime/win32/WideText.h"

#include <string>
#include <vector>

namespace Driver {

namespace {

// An icon's size and the pixels of its colour and mask bitmaps, as 32-bit values row by row.
struct TIconBits {
    int Width = 0, Height = 0;
    std::vector<DWORD> Colour, Mask;
    bool operator==(const TIconBits &) const = default;
};

std::vector<DWORD> PixelsOf(HBITMAP Bitmap, int Width, int Height)
{
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Width;
    Format.bmiHeader.biHeight = -Height; // top-down
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> Pixels(static_cast<std::size_t>(Width * Height));
    const TWindowDc Screen(nullptr);
    GetDIBits(Screen.Get(), Bitmap, 0, static_cast<UINT>(Height), Pixels.data(), &Format, DIB_RGB_COLORS);
    return Pixels;
}

TIconBits BitsOf(HICON Icon)
{
    ICONINFO Info{};
    if (!Icon || !GetIconInfo(Icon, &Info))
        return {};
    const TOwnedBitmap Colour(Info.hbmColor), Mask(Info.hbmMask);
    BITMAP Size{};
    GetObjectW(Mask.get(), sizeof Size, &Size);
    // A monochrome icon keeps both of its halves in the mask, one above the other.
    const int Width = Size.bmWidth, Height = Colour ? Size.bmHeight : Size.bmHeight / 2;
    return {Width, Height, Colour ? PixelsOf(Colour.get(), Width, Height) : std::vector<DWORD>(),
            PixelsOf(Mask.get(), Width, Size.bmHeight)};
}

// The icon shown by the box's static icon control, or nullptr.
BOOL CALLBACK FindIcon(HWND Child, LPARAM Found)
{
    if (ClassNameOf(Child) == L"Static" && (GetWindowLongPtrW(Child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        *reinterpret_cast<HICON *>(Found) = reinterpret_cast<HICON>(SendMessageW(Child, STM_GETICON, 0, 0));
        return FALSE;
    }
    return TRUE;
}

// How the message's static control draws Text: in the order that GDI gives it in the control's
// font (the order ExtTextOut draws it in, under the control's DrawText), taken as one line (the
// box's wrapping does not reorder a left-to-right paragraph); without the characters of no width;
// and the characters that the font has no glyph for.
TDrawnMessage DrawingOf(HWND Message, const std::wstring &Text)
{
    HDC Dc = GetDC(Message);
    const HGDIOBJ Before = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageW(Message, WM_GETFONT, 0, 0)));
    const int Count = static_cast<int>(Text.size());
    std::wstring Reordered(Text.size(), L'\0');
    GCP_RESULTSW Results{};
    Results.lStructSize = sizeof Results;
    Results.lpOutString = Reordered.data();
    Results.nGlyphs = static_cast<UINT>(Count);
    GetCharacterPlacementW(Dc, Text.c_str(), Count, 0, &Results, GCP_REORDER);
    std::wstring LeftToRight;
    for (const wchar_t &Character : Reordered) {
        SIZE Size{};
        if (GetTextExtentPoint32W(Dc, &Character, 1, &Size) && Size.cx > 0)
            LeftToRight += Character;
    }
    std::vector<WORD> Glyphs(Text.size());
    GetGlyphIndicesW(Dc, Text.c_str(), Count, Glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring WithoutGlyph;
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (Glyphs[I] == 0xFFFF)
            WithoutGlyph += Text[I];
    SelectObject(Dc, Before);
    ReleaseDC(Message, Dc);
    return {FromWide(LeftToRight), FromWide(WithoutGlyph)};
}

TBoxIcon IconOf(HWND Box)
{
    HICON Shown = nullptr;
    EnumChildWindows(Box, FindIcon, reinterpret_cast<LPARAM>(&Shown));
    if (!Shown)
        return TBoxIcon::None;
    const TIconBits Bits = BitsOf(Shown);
    const std::pair<const wchar_t *, TBoxIcon> SystemIcons[] = {{IDI_HAND, TBoxIcon::Error},
                                                                {IDI_EXCLAMATION, TBoxIcon::Warning},
                                                                {IDI_ASTERISK, TBoxIcon::Information},
                                                                {IDI_QUESTION, TBoxIcon::Question}};
    for (const auto &[Name, Icon] : SystemIcons)
        if (BitsOf(LoadIconW(nullptr, Name)) == Bits)
            return Icon;
    return TBoxIcon::Other;
}

} // namespace

TBoxSeen SeenOf(HWND Box)
{
    // A message box shows its message in the static text with the id 0xFFFF.
    HWND Message = GetDlgItem(Box, 0xFFFF);
    const std::wstring Text = WindowText(Message ? Message : Box);
    const LONG_PTR Style = GetWindowLongPtrW(Box, GWL_STYLE);
    HWND Owner = GetWindow(Box, GW_OWNER);
    RECT Frame{};
    GetWindowRect(Box, &Frame);
    const int Dpi = DpiOf(Box);
    return {.Title = FromWide(WindowText(Box)),
            .Message = FromWide(Text),
            .Icon = IconOf(Box),
            .CloseButton = (Style & WS_SYSMENU) != 0, // the caption's close button comes with its window menu
            .MinimizeButton = (Style & WS_MINIMIZEBOX) != 0,
            .MaximizeButton = (Style & WS_MAXIMIZEBOX) != 0,
            .Owner = ControlOf(Owner),
            .OwnerBlocked = Owner && !IsWindowEnabled(Owner),
            .Bounds = {ToDesign(Frame.left, Dpi), ToDesign(Frame.top, Dpi), ToDesign(Frame.right - Frame.left, Dpi),
                       ToDesign(Frame.bottom - Frame.top, Dpi)},
            .Drawn = Message ? DrawingOf(Message, Text) : TDrawnMessage{}};
}

} // namespace Driver
