// Win32 at the screen's density and at a monitor's of another: the windows' real places, sizes
// and font heights in the screen's pixels, against the designed 96-dpi ones scaled here.
#include "tests/conformance/ConformanceFixture.h"

#include "framework/win32/Win32Handle.h"
#include "tests/support/win32/WindowOf.h"

namespace {

// The screen's density: the one tests/wine/run was asked for, as the widget tests' main checks.
int ScreenDpi() { return GetDeviceCaps(TWindowDc(nullptr).Get(), LOGPIXELSY); }

int Scaled(int Designed, int Dpi) { return MulDiv(Designed, Dpi, 96); }

Driver::TRect Scaled(const Driver::TRect &Designed, int Dpi)
{
    return {Scaled(Designed.Left, Dpi), Scaled(Designed.Top, Dpi), Scaled(Designed.Width, Dpi),
            Scaled(Designed.Height, Dpi)};
}

// Where Control's window is on its parent's client area, in the screen's pixels.
Driver::TRect PixelBounds(const TControl &Control)
{
    HWND Window = WindowOf(Control);
    RECT Shown{};
    GetWindowRect(Window, &Shown);
    MapWindowPoints(nullptr, GetParent(Window), reinterpret_cast<POINT *>(&Shown), 2);
    return {Shown.left, Shown.top, Shown.right - Shown.left, Shown.bottom - Shown.top};
}

// The height of the font that Control's window draws with, in the screen's pixels: negative for
// a character height.
LONG FontHeight(const TControl &Control)
{
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(Control), WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return Font.lfHeight;
}

class ConformanceDensity : public Conformance {
protected:
    // Each control at its designed place and size for Dpi, in its font's height for Dpi; a label
    // at least as large as designed, for its caption may need more.
    void ExpectLaidOutFor(int Dpi)
    {
        EXPECT_EQ(PixelBounds(*Edit), Scaled(Driver::TRect{120, 20, 200, 21}, Dpi));
        EXPECT_EQ(PixelBounds(*Button), Scaled(Driver::TRect{120, 60, 200, 40}, Dpi));
        const Driver::TRect Caption = PixelBounds(*Label);
        EXPECT_EQ(Caption.Left, Scaled(20, Dpi));
        EXPECT_EQ(Caption.Top, Scaled(20, Dpi));
        EXPECT_GE(Caption.Width, Scaled(90, Dpi));
        EXPECT_GE(Caption.Height, Scaled(25, Dpi));
        for (const TControl *Control : std::initializer_list<const TControl *>{Edit, Button, Label})
            EXPECT_EQ(FontHeight(*Control), -Scaled(11, Dpi)) << Control->GetText();
    }
};

TEST_F(ConformanceDensity, ControlsArePlacedSizedAndLetteredForTheScreensDensity) { ExpectLaidOutFor(ScreenDpi()); }

// Windows tells a form that has moved to a monitor of another density with WM_DPICHANGED, the
// new density and the frame it suggests there: the form takes that frame, and its controls their
// places, sizes and fonts for that density; back on the first monitor, those of the screen again.
// A label designed smaller than its caption grows to it again in the new density's font.
TEST_F(ConformanceDensity, AFormMovedToAMonitorOfAnotherDensityLaysItsControlsOutForIt)
{
    const TLabel *Snug = NewLabel("Versandkosten", 150);
    Edit->SetText(AnsiString(60, 'W')); // wider than the box, which keeps its size all the same
    const int SnugWidth = PixelBounds(*Snug).Width;
    for (const int Dpi : {96, 120, 144, 192, ScreenDpi()}) {
        SCOPED_TRACE(Dpi);
        RECT Suggested{Scaled(100, Dpi), Scaled(80, Dpi), Scaled(500, Dpi), Scaled(380, Dpi)};
        SendMessageW(WindowOf(Form), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
        RECT Frame{};
        GetWindowRect(WindowOf(Form), &Frame);
        EXPECT_EQ(Frame.right - Frame.left, Scaled(400, Dpi));
        EXPECT_EQ(Frame.bottom - Frame.top, Scaled(300, Dpi));
        ExpectLaidOutFor(Dpi);
        // Text widths grow with the density up to what hinting takes off a few letters.
        EXPECT_GE(PixelBounds(*Snug).Width, MulDiv(SnugWidth, Dpi, ScreenDpi()) * 9 / 10);
    }
}

} // namespace
