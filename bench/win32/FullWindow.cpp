// The fair floor for start-up on Windows: the least Win32 program that shows what the program's
// window shows, written directly against the W API. The standard controls of Common Controls 6,
// as the program draws them; the same thirteen controls at their designed
// places, scaled to the monitor's density, in the designed font made once from the system's
// message font, each label sized to its caption, the edits' text limit, and a big and a small
// icon given to the window while it is created. What it leaves out is the framework: no form
// description is read and no icon is decoded. Closing the window ends it.
#include "FloorWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace {

const wchar_t ClassName[] = L"FullWindow";

struct TChild {
    const wchar_t *Class;
    const wchar_t *Text;
    DWORD Style;
    int Left, Top, Width, Height;
};

constexpr DWORD Edit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD ReadOnly = Edit | ES_READONLY;
constexpr DWORD Label = SS_LEFT | SS_NOPREFIX;

// The window's controls in their z-order: each label right before the box it names, as screen
// readers need, then the button and the euro signs.
const TChild Children[] = {
    {L"STATIC", L"Warenwert", Label, 32, 48, 105, 33},
    {L"EDIT", L"", Edit, 144, 48, 201, 21},
    {L"BUTTON", L"Berechne", WS_TABSTOP | BS_PUSHBUTTON, 144, 96, 201, 41},
    {L"STATIC", L"Versandkosten", Label, 32, 160, 89, 25},
    {L"EDIT", L"", ReadOnly, 288, 160, 57, 21},
    {L"STATIC", L"Rabatt", Label, 32, 200, 97, 33},
    {L"EDIT", L"edtRabatt", Edit, 200, 200, 145, 21},
    {L"STATIC", L"Zahlsumme", Label, 32, 248, 105, 25},
    {L"EDIT", L"", ReadOnly, 144, 248, 201, 21},
    {L"STATIC", L"\u20ac", Label, 360, 48, 17, 25},
    {L"STATIC", L"\u20ac", Label, 360, 160, 25, 25},
    {L"STATIC", L"\u20ac", Label, 360, 248, 24, 25},
    {L"STATIC", L"\u20ac", Label, 360, 200, 25, 25},
};

int Scaled(int Value, int Dpi) { return MulDiv(Value, Dpi, 96); }

HFONT MakeFont(int Dpi)
{
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
    LOGFONTW Font = Metrics.lfMessageFont;
    // The face the program draws the designed "MS Sans Serif" with: scalable, as Windows substitutes it.
    lstrcpyW(Font.lfFaceName, L"MS Shell Dlg");
    Font.lfHeight = -Scaled(11, Dpi);
    return CreateFontIndirectW(&Font);
}

// A square icon of one colour with a transparent border, laid out as an icon resource: header,
// colour rows and mask, made in one step as the program makes its own.
HICON MakeIcon(int Size)
{
    const int Rows = Size * 2; // the header counts the colour rows and the mask's together
    const int MaskStride = ((Size + 31) / 32) * 4;
    std::vector<std::uint8_t> Resource(sizeof(BITMAPINFOHEADER) + std::size_t(Size * Size * 4) +
                                       std::size_t(MaskStride * Size));
    auto *Header = reinterpret_cast<BITMAPINFOHEADER *>(Resource.data());
    Header->biSize = sizeof(BITMAPINFOHEADER);
    Header->biWidth = Size;
    Header->biHeight = Rows;
    Header->biPlanes = 1;
    Header->biBitCount = 32;
    auto *Pixels = reinterpret_cast<std::uint32_t *>(Resource.data() + sizeof(BITMAPINFOHEADER));
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            const bool Inside = X > 1 && Y > 1 && X < Size - 2 && Y < Size - 2;
            Pixels[Y * Size + X] = Inside ? 0xFF2050C0 : 0;
        }
    return CreateIconFromResourceEx(Resource.data(), static_cast<DWORD>(Resource.size()), TRUE, 0x00030000, Size, Size,
                                    0);
}

struct TIcons {
    HICON Big, Small;
};

LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        const auto *Icons = static_cast<const TIcons *>(reinterpret_cast<CREATESTRUCTW *>(LParam)->lpCreateParams);
        SendMessageW(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icons->Big));
        SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icons->Small));
    }
    // Read-only boxes are filled like the others, as the program's are.
    if (Message == WM_CTLCOLORSTATIC && GetWindowLongPtrW(reinterpret_cast<HWND>(LParam), GWL_STYLE) & ES_READONLY)
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return FloorDefault(Window, Message, WParam, LParam);
}

HWND CreateChild(HWND Parent, const TChild &Child, HFONT Font, HDC Measure, int Dpi)
{
    int Width = Scaled(Child.Width, Dpi);
    int Height = Scaled(Child.Height, Dpi);
    const bool IsLabel = lstrcmpW(Child.Class, L"STATIC") == 0;
    const bool IsEdit = lstrcmpW(Child.Class, L"EDIT") == 0;
    if (IsLabel) {
        SIZE Extent{};
        GetTextExtentPoint32W(Measure, Child.Text, lstrlenW(Child.Text), &Extent);
        Width = Extent.cx;
        Height = Extent.cy;
    }
    HWND Window = CreateWindowExW(IsEdit ? WS_EX_CLIENTEDGE : 0, Child.Class, Child.Text,
                                  WS_CHILD | WS_VISIBLE | Child.Style, Scaled(Child.Left, Dpi), Scaled(Child.Top, Dpi),
                                  Width, Height, Parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        return nullptr;
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    if (IsEdit)
        SendMessageW(Window, EM_SETLIMITTEXT, 1000, 0);
    return Window;
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX Controls{};
    Controls.dwSize = sizeof Controls;
    Controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&Controls);
    if (!RegisterFloorClass(Instance, ClassName, WindowProcedure))
        return 1;
    const POINT Corner{189, 111};
    const int Dpi = static_cast<int>(GetDpiForSystem());
    TIcons Icons{MakeIcon(GetSystemMetrics(SM_CXICON)), MakeIcon(GetSystemMetrics(SM_CXSMICON))};
    HWND Window = CreateWindowExW(0, ClassName, L"Floor", WS_OVERLAPPEDWINDOW, Corner.x, Corner.y, Scaled(429, Dpi),
                                  Scaled(321, Dpi), nullptr, nullptr, Instance, &Icons);
    HFONT Font = MakeFont(Dpi);
    if (!Window || !Font)
        return 1;
    HDC Measure = GetDC(Window);
    HGDIOBJ Before = SelectObject(Measure, Font);
    HWND First = nullptr;
    for (const TChild &Child : Children) {
        HWND Made = CreateChild(Window, Child, Font, Measure, Dpi);
        if (!Made)
            return 1;
        if (!First && lstrcmpW(Child.Class, L"EDIT") == 0)
            First = Made;
    }
    SelectObject(Measure, Before);
    ReleaseDC(Window, Measure);
    ShowWindow(Window, SW_SHOWNORMAL);
    SetFocus(First);
    return RunMessageLoop();
}
