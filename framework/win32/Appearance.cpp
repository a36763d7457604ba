// A control's designed place, font and colours, applied for the density of its monitor.
#include "Appearance.h"

#include "CaptionInk.h"
#include "Dpi.h"
#include "ScalableFace.h"
#include "SharedFonts.h"

#include "WindowText.h"

#include "runtime/win32/WideText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The system's message font, read once: each reading is a round to the server under Wine.
const LOGFONTW &MessageFont()
{
    static const LOGFONTW Font = [] {
        NONCLIENTMETRICSW Metrics{};
        Metrics.cbSize = sizeof Metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
        return Metrics.lfMessageFont;
    }();
    return Font;
}

// The system's message font with the description's face (or its scalable stand-in), height and
// style over it.
LOGFONTW LogFontOf(const TFont &Font, int Dpi)
{
    LOGFONTW Result = MessageFont();
    if (!Font.Name.empty()) {
        const std::wstring Name = ScalableFace(ToWide(Font.Name)).substr(0, LF_FACESIZE - 1);
        std::fill(std::begin(Result.lfFaceName), std::end(Result.lfFaceName), L'\0'); // equal faces compare equal
        std::copy(Name.begin(), Name.end(), Result.lfFaceName);
    }
    if (Font.Height != 0)
        Result.lfHeight = -FromDesign(std::abs(Font.Height), Dpi); // negative: the character height, not the cell
    Result.lfWeight = Font.Bold ? FW_BOLD : FW_NORMAL;
    Result.lfItalic = Font.Italic;
    Result.lfUnderline = Font.Underline;
    Result.lfStrikeOut = Font.StrikeOut;
    Result.lfCharSet = DEFAULT_CHARSET;
    return Result;
}

} // namespace

bool IsFormShown(HWND Window) { return Window && IsWindowVisible(GetAncestor(Window, GA_ROOT)) != FALSE; }

SIZE CaptionFit(TWidgetHandle &Label, HFONT Font, const std::wstring &Text, int Width, int Height)
{
    SIZE Size{Width, Height};
    Label.CaptionIndent = 0;
    if (Text.empty() || !Font)
        return Size;
    // Measured in a memory context: the extent and the ink depend on the font alone, and a
    // window's own context costs a round of work with the display for each label.
    SIZE Extent{};
    const TMemoryDc Context(CreateCompatibleDC(nullptr));
    const TSelection Selected(Context.get(), Font);
    GetTextExtentPoint32W(Context.get(), Text.c_str(), static_cast<int>(Text.size()), &Extent);
    const TCaptionInk Ink = CaptionInk(Context.get(), Text, Extent);
    Label.CaptionIndent = Ink.Before;
    Size.cx = std::max(Size.cx, Ink.Before + Ink.Reach.cx);
    Size.cy = std::max(Size.cy, Ink.Reach.cy);
    return Size;
}

void ForEachChild(HWND Parent, const std::function<void(TWidgetHandle &)> &Action)
{
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        if (TWidgetHandle *Handle = HandleOf(Child))
            Action(*Handle);
}

void PlaceWindow(TWidgetHandle &Handle)
{
    if (!Handle.Window)
        return; // made at its place
    const int Dpi = DpiOf(Handle.Window);
    const TControl &Control = Handle.Control();
    SetWindowPos(Handle.Window, nullptr, FromDesign(Control.Left(), Dpi), FromDesign(Control.Top(), Dpi),
                 FromDesign(Control.Width(), Dpi), FromDesign(Control.Height(), Dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitLabel(TWidgetHandle &Handle)
{
    if (!Handle.Window || !Handle.Is<TLabel>())
        return; // fitted when it is made
    // From its designed size, back to which a shorter caption shrinks, to the whole caption's ink
    // in whatever font the system picked.
    RECT Shown{};
    GetWindowRect(Handle.Window, &Shown);
    const int Dpi = DpiOf(Handle.Window);
    const SIZE Size = CaptionFit(Handle, Handle.Font, WindowText(Handle.Window),
                                 FromDesign(Handle.Control().Width(), Dpi), FromDesign(Handle.Control().Height(), Dpi));
    if (Size.cx != Shown.right - Shown.left || Size.cy != Shown.bottom - Shown.top)
        SetWindowPos(Handle.Window, nullptr, 0, 0, Size.cx, Size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HoldControls(TWidgetHandle &Form)
{
    Form.HoldPending = false;
    RECT Client{};
    GetClientRect(Form.Window, &Client);
    LONG Right = Client.right, Bottom = Client.bottom;
    ForEachChild(Form.Window, [&](TWidgetHandle &Child) {
        RECT Place{};
        GetWindowRect(Child.Window, &Place);
        MapWindowPoints(nullptr, Form.Window, reinterpret_cast<POINT *>(&Place), 2);
        Right = std::max(Right, Place.right);
        Bottom = std::max(Bottom, Place.bottom);
    });
    if (Right == Client.right && Bottom == Client.bottom)
        return;
    RECT Outer{};
    GetWindowRect(Form.Window, &Outer);
    SetWindowPos(Form.Window, nullptr, 0, 0, Outer.right - Outer.left + Right - Client.right,
                 Outer.bottom - Outer.top + Bottom - Client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT FontFor(const TWidgetHandle &Handle, int Dpi) { return SharedFont(LogFontOf(Handle.Control().DrawnFont(), Dpi)); }

void GiveFont(TWidgetHandle &Handle, HFONT Font)
{
    SendMessageW(Handle.Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font),
                 IsFormShown(Handle.Window)); // redrawn if seen
    Handle.Font = Font;
}

void ApplyFont(TWidgetHandle &Handle, const TFont &Font)
{
    GiveFont(Handle, SharedFont(LogFontOf(Font, DpiOf(Handle.Window))));
}

COLORREF ColorRefOf(TColor Color)
{
    // A system colour's low byte is its COLOR_ index: clBtnFace is COLOR_BTNFACE.
    return IsSystemColor(Color) ? GetSysColor(Color & 0xFF) : RGB(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

HBRUSH BrushOf(const TWidgetHandle &Handle)
{
    const TColor Color = Handle.Control().Color();
    return IsSystemColor(Color) ? GetSysColorBrush(Color & 0xFF) : Handle.OwnBrush.get();
}
