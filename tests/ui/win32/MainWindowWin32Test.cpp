// What the main window is made of on Win32: the standard control classes and their styles, the
// designed font at the screen's density, system colours, the icons, the dialog keys, and the
// error box that belongs to the form.
#include "tests/ui/DesignedForm.h"
#include "tests/ui/MainWindowFixture.h"

#include "framework/Platform.h"
#include "framework/win32/Dpi.h"
#include "framework/win32/Win32Icon.h"
#include "framework/win32/WindowText.h"
#include "tests/support/win32/WindowOf.h"
#include "tests/support/win32/WindowPicture.h"
#include "ui/MainIcon.xpm"

#include <optional>
#include <string>
#include <vector>

namespace {

LONG_PTR StyleOf(const TControl &Control) { return GetWindowLongPtrW(WindowOf(Control), GWL_STYLE); }

std::vector<TControl *> ControlsOf(const TForm &Form)
{
    std::vector<TControl *> Controls;
    for (int I = 0; I < Form.ComponentCount(); ++I)
        Controls.push_back(&dynamic_cast<TControl &>(*Form.Components(I)));
    return Controls;
}

// Lets the window manager hand the activation back, as after a closed box.
bool WaitUntilActive(HWND Window)
{
    for (int Round = 0; Round < 500 && GetActiveWindow() != Window; ++Round) {
        Driver::ProcessEvents();
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    Driver::ProcessEvents();
    return GetActiveWindow() == Window;
}

TEST_F(MainWindow, EachControlIsTheStandardControlOfItsClass)
{
    for (TControl *Control : ControlsOf(*Form)) {
        SCOPED_TRACE(Control->Name());
        HWND Window = WindowOf(*Control);
        EXPECT_EQ(GetParent(Window), WindowOf(*Form));
        const int Id = GetDlgCtrlID(Window);
        EXPECT_NE(Id, IDOK); // Enter and Escape send these ids: they must name no control
        EXPECT_NE(Id, IDCANCEL);
        if (auto *Edit = dynamic_cast<TEdit *>(Control)) {
            EXPECT_EQ(ClassNameOf(Window), L"Edit");
            EXPECT_TRUE(StyleOf(*Edit) & WS_TABSTOP);
            EXPECT_EQ((StyleOf(*Edit) & ES_READONLY) != 0, Edit->ReadOnly());
            EXPECT_EQ(SendMessageW(Window, EM_GETLIMITTEXT, 0, 0), Platform::EditTextLimit);
        } else if (dynamic_cast<TButton *>(Control)) {
            EXPECT_EQ(ClassNameOf(Window), L"Button");
            EXPECT_TRUE(StyleOf(*Control) & WS_TABSTOP);
            EXPECT_EQ(StyleOf(*Control) & BS_TYPEMASK, BS_PUSHBUTTON); // no default button
        } else {
            EXPECT_EQ(ClassNameOf(Window), L"Static");
            EXPECT_FALSE(StyleOf(*Control) & WS_TABSTOP);
        }
    }
}

TEST_F(MainWindow, TheFrameHasTheDesignedOuterPlaceAndSize)
{
    EXPECT_EQ(Driver::ShownBounds(*Form), DesignedBounds(DesignedForm()));
    EXPECT_TRUE(StyleOf(*Form) & WS_THICKFRAME); // sizable, with the system menu
    EXPECT_TRUE(StyleOf(*Form) & WS_SYSMENU);
}

TEST_F(MainWindow, ANewDensityTakesTheSuggestedFrameAndLaysTheControlsOutAgain)
{
    // Windows sends this when the window moves to a monitor of another density; here the density
    // stays, so the controls must land on their designed places again.
    SetWindowPos(WindowOf(*Form->btnBerechne), nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    const int Dpi = DpiOf(WindowOf(*Form));
    RECT Suggested{FromDesign(100, Dpi), FromDesign(90, Dpi), FromDesign(600, Dpi), FromDesign(490, Dpi)};
    SendMessageW(WindowOf(*Form), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
    EXPECT_EQ(Driver::ShownBounds(*Form), (Driver::TRect{100, 90, 500, 400}));
    EXPECT_EQ(Driver::ShownBounds(*Form->btnBerechne), DesignedBounds(DesignedControl("btnBerechne")));
}

HFONT FontOfWindow(const TControl &Control)
{
    return reinterpret_cast<HFONT>(SendMessageW(WindowOf(Control), WM_GETFONT, 0, 0));
}

LOGFONTW DescriptionOf(HFONT Font)
{
    LOGFONTW Description{};
    EXPECT_EQ(GetObjectW(Font, sizeof Description, &Description), static_cast<int>(sizeof Description));
    return Description;
}

// The metrics of the face that GDI really picks for Font, as a device context gives them.
TEXTMETRICW MetricsOf(HFONT Font)
{
    const TMemoryDc Context(CreateCompatibleDC(nullptr));
    const TSelection Selected(Context.get(), Font);
    TEXTMETRICW Metrics{};
    EXPECT_TRUE(GetTextMetricsW(Context.get(), &Metrics));
    return Metrics;
}

// The designed face is "MS Sans Serif"; the controls ask for the dialog face that stands in for
// it with a scalable one (see TextGrowsWithTheDensityInAScalableFace).
TEST_F(MainWindow, ControlsShowTheDesignedFontAtTheScreensDensity)
{
    const int Dpi = DpiOf(WindowOf(*Form));
    for (TControl *Control : ControlsOf(*Form)) {
        SCOPED_TRACE(Control->Name());
        const HFONT Font = FontOfWindow(*Control);
        ASSERT_NE(Font, nullptr);
        const LOGFONTW Description = DescriptionOf(Font);
        EXPECT_EQ(std::wstring(Description.lfFaceName), L"MS Shell Dlg");
        EXPECT_EQ(Description.lfHeight, MulDiv(DesignedInteger(DesignedForm(), "Font.Height"), Dpi, 96));
        EXPECT_EQ(Description.lfWeight, FW_NORMAL);
        EXPECT_FALSE(Description.lfItalic);
    }
}

// The text grows with the density as the window does, at every scale: each control draws in an
// outline face, not in bitmaps of a few sizes, whose characters are the designed 11 pixels at the
// screen's density and whose cell and ascent are those of the same face at 96 dpi grown in
// proportion (to the pixel: GDI rounds each of them). ctest runs this at 96 dpi and, under
// Wine, again at 120, 144, 168 and 192 (the entries named @…dpi).
TEST_F(MainWindow, TextGrowsWithTheDensityInAScalableFace)
{
    const int Dpi = DpiOf(WindowOf(*Form));
    const int DesignedHeight = DesignedInteger(DesignedForm(), "Font.Height"); // of the characters, negative
    for (TControl *Control : ControlsOf(*Form)) {
        SCOPED_TRACE(Control->Name());
        const HFONT Font = FontOfWindow(*Control);
        ASSERT_NE(Font, nullptr);
        const TEXTMETRICW Shown = MetricsOf(Font);
        EXPECT_TRUE(Shown.tmPitchAndFamily & TMPF_VECTOR) << "a bitmap face";
        EXPECT_EQ(Shown.tmHeight - Shown.tmInternalLeading, MulDiv(-DesignedHeight, Dpi, 96));
        LOGFONTW AtDesign = DescriptionOf(Font);
        AtDesign.lfHeight = DesignedHeight;
        const TOwnedFont Designed(CreateFontIndirectW(&AtDesign));
        const TEXTMETRICW Reference = MetricsOf(Designed.get());
        EXPECT_NEAR(Shown.tmHeight, MulDiv(Reference.tmHeight, Dpi, 96), 1);
        EXPECT_NEAR(Shown.tmAscent, MulDiv(Reference.tmAscent, Dpi, 96), 1);
    }
}

// A picture's columns from its first to its last one with ink (pixels that differ from its
// bottom-right one), each from the top; none for a picture without ink.
std::vector<std::vector<TColor>> InkColumns(const Driver::TPicture &Picture)
{
    const TColor Background = Picture.At(Picture.Width - 1, Picture.Height - 1);
    std::vector<std::vector<TColor>> Columns;
    std::size_t Inked = 0; // the columns up to the last one with ink
    for (int X = 0; X < Picture.Width; ++X) {
        std::vector<TColor> Column;
        bool Ink = false;
        for (int Y = 0; Y < Picture.Height; ++Y) {
            Column.push_back(Picture.At(X, Y));
            Ink = Ink || Column.back() != Background;
        }
        if (Columns.empty() && !Ink)
            continue;
        Columns.push_back(Column);
        if (Ink)
            Inked = Columns.size();
    }
    Columns.resize(Inked);
    return Columns;
}

// A glyph's ink may reach left of where its text starts (the bars of the euro sign at 200 %, an
// A at some sizes, a j's hook by one pixel from 125 % on), where the static control would cut it
// off at the label's edge. Each caption of the window, and a few more, shows the same ink as after
// two blanks, which give it room: painted for the screen and printed alike.
// ctest runs this at 96 dpi and, under Wine, again at 120, 144, 168 and 192.
TEST_F(MainWindow, LabelsShowTheInkLeftOfTheirCaptions)
{
    std::vector<AnsiString> Captions = {"\u00c4\u00d6\u00dc", "f", "W", "j"};
    for (TControl *Control : ControlsOf(*Form))
        if (dynamic_cast<TLabel *>(Control))
            Captions.push_back(Control->GetText());
    for (const AnsiString &Caption : Captions) {
        SCOPED_TRACE(Caption);
        const auto Add = [this](const AnsiString &Text, int Left) {
            auto *Made = new TLabel(Form);
            Made->SetParent(Form);
            Made->SetBounds(Left, 4, 1, 1); // above the window's own controls
            Made->SetText(Text);
            return Made;
        };
        TLabel *Plain = Add(Caption, 20);
        TLabel *AfterBlanks = Add("  " + Caption, 220);
        Driver::ProcessEvents();
        for (const auto PictureOf : {Driver::PictureOfWindow, Driver::PaintedPictureOfWindow}) {
            const auto Shown = InkColumns(PictureOf(WindowOf(*Plain)));
            const auto Whole = InkColumns(PictureOf(WindowOf(*AfterBlanks)));
            EXPECT_FALSE(Whole.empty());
            EXPECT_EQ(Shown.size(), Whole.size()) << "columns of ink";
            EXPECT_TRUE(Shown == Whole);
        }
        delete Plain;
        delete AfterBlanks;
    }
}

// The first column of Picture with ink (a pixel that differs from its bottom-right one), or its
// width without any.
int FirstInkColumn(const Driver::TPicture &Picture)
{
    const TColor Background = Picture.At(Picture.Width - 1, Picture.Height - 1);
    for (int X = 0; X < Picture.Width; ++X)
        for (int Y = 0; Y < Picture.Height; ++Y)
            if (Picture.At(X, Y) != Background)
                return X;
    return Picture.Width;
}

// Each caption of the window starts its ink where a static text of Windows' own class, of the
// label's place, font and caption, starts it: a caption whose ink needs no room left of where its
// text starts is not moved, and one that does starts at the label's edge all the same.
// ctest runs this at 96 dpi and, under Wine, again at 120, 144, 168 and 192.
TEST_F(MainWindow, LabelsStartTheirInkWhereWindowsStaticTextStartsIt)
{
    for (TControl *Control : ControlsOf(*Form)) {
        if (!dynamic_cast<TLabel *>(Control))
            continue;
        SCOPED_TRACE(Control->GetText());
        HWND Label = WindowOf(*Control);
        RECT Place{};
        GetWindowRect(Label, &Place);
        MapWindowPoints(nullptr, GetParent(Label), reinterpret_cast<POINT *>(&Place), 2);
        HWND Own =
            CreateWindowExW(0, L"STATIC", WindowText(Label).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                            Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top, GetParent(Label),
                            nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(Own);
        SendMessageW(Own, WM_SETFONT, SendMessageW(Label, WM_GETFONT, 0, 0), FALSE);
        const int Shown = FirstInkColumn(Driver::PictureOfWindow(Label));
        const int Windows = FirstInkColumn(Driver::PictureOfWindow(Own));
        DestroyWindow(Own);
        EXPECT_LT(Shown, Place.right - Place.left) << "no ink";
        EXPECT_EQ(Shown, Windows);
    }
}

// The colours a window paints with, asked for as Windows asks for them.
struct TPainted {
    COLORREF Text;
    HBRUSH Background;
};

TPainted PaintedColours(const TControl &Control, UINT Message)
{
    const TMemoryDc Context(CreateCompatibleDC(nullptr));
    const auto Brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(WindowOf(Control)), Message,
                                                             reinterpret_cast<WPARAM>(Context.get()),
                                                             reinterpret_cast<LPARAM>(WindowOf(Control))));
    return {GetTextColor(Context.get()), Brush};
}

TEST_F(MainWindow, PaintsWithTheSystemColoursOfTheDescription)
{
    // The form's background: the button face.
    {
        const TMemoryDc Context(CreateCompatibleDC(TWindowDc(nullptr).Get()));
        const TOwnedBitmap Bitmap(CreateCompatibleBitmap(TWindowDc(nullptr).Get(), 8, 8));
        const TSelection Selected(Context.get(), Bitmap.get());
        SendMessageW(WindowOf(*Form), WM_ERASEBKGND, reinterpret_cast<WPARAM>(Context.get()), 0);
        EXPECT_EQ(GetPixel(Context.get(), 4, 4), GetSysColor(COLOR_BTNFACE));
    }

    const TPainted Label = PaintedColours(*Form->Label1, WM_CTLCOLORSTATIC);
    EXPECT_EQ(Label.Text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(Label.Background, GetSysColorBrush(COLOR_BTNFACE));
    // Boxes, read-only ones too, are the window colour.
    for (const auto &[Edit, Message] :
         {std::pair{Form->edtWwert, WM_CTLCOLOREDIT}, std::pair{Form->edtZsumme, WM_CTLCOLORSTATIC}}) {
        const TPainted Box = PaintedColours(*Edit, Message);
        EXPECT_EQ(Box.Text, GetSysColor(COLOR_WINDOWTEXT)) << Edit->Name();
        EXPECT_EQ(Box.Background, GetSysColorBrush(COLOR_WINDOW)) << Edit->Name();
    }
}

// The icon's pixels as Windows holds them, 0xAARRGGBB from the top row.
// Bitmap's Size x Size pixels as 0xAARRGGBB, row by row from the top; a monochrome one's set bits
// read as white.
std::vector<std::uint32_t> PixelsOfBitmap(HBITMAP Bitmap, int Size)
{
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Size;
    Info.bmiHeader.biHeight = -Size;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Size * Size));
    GetDIBits(TWindowDc(nullptr).Get(), Bitmap, 0, static_cast<UINT>(Size), Pixels.data(), &Info, DIB_RGB_COLORS);
    return Pixels;
}

std::vector<std::uint32_t> PixelsOf(HICON Icon, int &Size)
{
    ICONINFO Parts{};
    if (!GetIconInfo(Icon, &Parts))
        return {};
    const TOwnedBitmap Color(Parts.hbmColor), Mask(Parts.hbmMask); // copies that the caller frees
    BITMAP Bitmap{};
    GetObjectW(Parts.hbmColor, sizeof Bitmap, &Bitmap);
    Size = Bitmap.bmWidth;
    return PixelsOfBitmap(Color.get(), Size);
}

// Which pixels the icon's monochrome mask, for systems that draw icons without their alpha
// channel, leaves transparent, row by row from the top.
std::vector<bool> MaskedOf(HICON Icon, int Size)
{
    ICONINFO Parts{};
    if (!GetIconInfo(Icon, &Parts))
        return {};
    const TOwnedBitmap Color(Parts.hbmColor), Mask(Parts.hbmMask); // copies that the caller frees
    std::vector<bool> Masked;
    for (const std::uint32_t Pixel : PixelsOfBitmap(Mask.get(), Size))
        Masked.push_back((Pixel & 0xFFFFFF) != 0);
    return Masked;
}

// The picture at Size pixels, worked out from the source side: each source pixel goes into the
// one target pixel whose block holds it (the source split into Size blocks as evenly as whole
// pixels allow; larger than the source, each target pixel shows the source pixel it starts in).
// A target pixel's opacity is the mean of its block's, its colour the opacity-weighted mean.
std::vector<std::uint32_t> ScaledPlainly(const TIcon &Icon, int Size)
{
    struct TSum {
        std::uint64_t Alpha = 0, Red = 0, Green = 0, Blue = 0, Count = 0;
    };
    std::vector<TSum> Sums(static_cast<std::size_t>(Size * Size));
    const auto TargetOf = [Size](int Source, int Length) {
        return Size >= Length ? -1 : ((Source + 1) * Size + Length - 1) / Length - 1; // ceil((s + 1) N / S) - 1
    };
    const auto SourceOf = [Size](int Target, int Length) { return Target * Length / Size; };
    const auto Add = [&](int X, int Y, int SourceX, int SourceY) {
        const std::uint32_t Pixel = Icon.Pixels[static_cast<std::size_t>(SourceY * Icon.Width + SourceX)];
        TSum &Sum = Sums[static_cast<std::size_t>(Y * Size + X)];
        const std::uint32_t A = Pixel >> 24;
        Sum.Alpha += A;
        Sum.Red += A * (Pixel >> 16 & 0xFF);
        Sum.Green += A * (Pixel >> 8 & 0xFF);
        Sum.Blue += A * (Pixel & 0xFF);
        ++Sum.Count;
    };
    if (Size >= Icon.Width) {
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X)
                Add(X, Y, SourceOf(X, Icon.Width), SourceOf(Y, Icon.Height));
    } else {
        for (int SourceY = 0; SourceY < Icon.Height; ++SourceY)
            for (int SourceX = 0; SourceX < Icon.Width; ++SourceX)
                Add(TargetOf(SourceX, Icon.Width), TargetOf(SourceY, Icon.Height), SourceX, SourceY);
    }
    std::vector<std::uint32_t> Result;
    for (const TSum &Sum : Sums)
        Result.push_back(Sum.Alpha == 0
                             ? 0
                             : static_cast<std::uint32_t>(Sum.Alpha / Sum.Count << 24 | Sum.Red / Sum.Alpha << 16 |
                                                          Sum.Green / Sum.Alpha << 8 | Sum.Blue / Sum.Alpha));
    return Result;
}

TEST_F(MainWindow, ShowsItsIconInTheTitleBarAndTheTaskBar)
{
    HWND Window = WindowOf(*Form);
    const auto Small = reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_SMALL, 0));
    const auto Big = reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(Small, nullptr);
    ASSERT_NE(Big, nullptr);
    int SmallSize = 0, BigSize = 0;
    const std::vector<std::uint32_t> ShownSmall = PixelsOf(Small, SmallSize);
    const std::vector<std::uint32_t> Shown = PixelsOf(Big, BigSize);
    EXPECT_EQ(SmallSize, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(BigSize, GetSystemMetrics(SM_CXICON));
    // Whatever sizes the system asks for; at the picture's own size, its pixels exactly.
    const TIcon Expected = IconFromXpm(MainIcon);
    EXPECT_EQ(Shown, ScaledPlainly(Expected, BigSize));
    EXPECT_EQ(ShownSmall, ScaledPlainly(Expected, SmallSize));
}

// Other densities ask for other sizes (20 and 40 pixels at 120 dpi, 24 and 48 at 144): the icon
// of every size from one pixel to twice the picture's is the picture plainly scaled, and so is its
// mask.
TEST(MainIcon, EverySizeIsThePicturePlainlyScaled)
{
    const TIcon Picture = IconFromXpm(MainIcon);
    ASSERT_EQ(ScaledPlainly(Picture, Picture.Width), Picture.Pixels);
    for (int Size = 1; Size <= 2 * Picture.Width; ++Size) {
        const TOwnedIcon Icon = CreateIconOfSize(Picture, Size);
        ASSERT_NE(Icon, nullptr) << Size;
        int Shown = 0;
        const std::vector<std::uint32_t> Expected = ScaledPlainly(Picture, Size);
        EXPECT_EQ(PixelsOf(Icon.get(), Shown), Expected) << Size;
        EXPECT_EQ(Shown, Size);
        // The mask leaves out what is less than half opaque.
        std::vector<bool> Transparent;
        for (const std::uint32_t Pixel : Expected)
            Transparent.push_back(Pixel >> 24 < 128);
        EXPECT_EQ(MaskedOf(Icon.get(), Size), Transparent) << Size;
    }
}

TEST_F(MainWindow, TheErrorBoxIsModalToTheFormWhichThenGivesTheFocusBack)
{
    TypeGoodsValue("abc");
    Form->btnBerechne->SetFocus();
    const std::optional<Driver::TBoxSeen> Box = Watch.BoxOpenedBy([&] { Driver::Press(Driver::TKey::Space); });
    ASSERT_TRUE(Box.has_value());
    EXPECT_EQ(Box->Owner, Form);
    EXPECT_TRUE(Box->OwnerBlocked);
    EXPECT_EQ(Box->Title, "ui_win32_tests"); // the program's name
    ASSERT_TRUE(WaitUntilActive(WindowOf(*Form)));
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*Form)));
    EXPECT_EQ(Driver::FocusedControl(), Form->btnBerechne);
}

// Minimised and restored, as from the taskbar, or given the focus itself, the window gives the
// focus back to the control that had it, not to itself, where keys would reach no control.
TEST_F(MainWindow, ARestoredWindowGivesTheFocusBackToTheControlThatHadIt)
{
    Form->btnBerechne->SetFocus();
    HWND Window = WindowOf(*Form);
    ShowWindow(Window, SW_MINIMIZE);
    ASSERT_TRUE(Driver::WaitUntil([&] { return IsIconic(Window) != FALSE; }));
    ShowWindow(Window, SW_RESTORE);
    ASSERT_TRUE(WaitUntilActive(Window));
    ASSERT_TRUE(Driver::WaitUntil([&] { return Driver::FocusedControl() != nullptr; }));
    EXPECT_EQ(Driver::FocusedControl(), Form->btnBerechne);
    SetFocus(Window);
    Driver::ProcessEvents();
    EXPECT_EQ(Driver::FocusedControl(), Form->btnBerechne);
}

} // namespace
