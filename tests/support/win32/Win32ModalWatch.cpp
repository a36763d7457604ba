// The modal watch on Win32: a thread timer, which the message box's own loop dispatches too,
// finds an open box of this thread, reads its message and how it is drawn, and closes it with its
// OK button.
#include "tests/support/Driver.h"

#include "framework/win32/WindowText.h"
#include "runtime/win32/WideText.h"

#include <string>
#include <vector>

namespace Driver {

namespace {

TModalWatch *Watching = nullptr; // a timer procedure has no parameter of its own

BOOL CALLBACK FindBox(HWND Window, LPARAM Result)
{
    if (IsWindowVisible(Window) && ClassNameOf(Window) == L"#32770") { // the dialog class
        *reinterpret_cast<HWND *>(Result) = Window;
        return FALSE;
    }
    return TRUE;
}

HWND OpenBox()
{
    HWND Found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&Found));
    return Found;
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

void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD)
{
    HWND Box = OpenBox();
    if (!Box || !Watching)
        return;
    // A message box shows its message in the static text with the id 0xFFFF.
    HWND Message = GetDlgItem(Box, 0xFFFF);
    const std::wstring Text = WindowText(Message ? Message : Box);
    const TDrawnMessage Drawn = Message ? DrawingOf(Message, Text) : TDrawnMessage{};
    SendMessageW(Box, WM_COMMAND, IDOK, 0); // closes it at once, before the next check
    Watching->BoxClosed(FromWide(Text), Drawn);
}

} // namespace

struct TModalWatch::TBackend {
    UINT_PTR Timer = 0;
};

TModalWatch::TModalWatch() : FBackend(std::make_unique<TBackend>())
{
    FBackend->Timer = SetTimer(nullptr, 0, 20, Check);
    Watching = this;
}

TModalWatch::~TModalWatch()
{
    KillTimer(nullptr, FBackend->Timer);
    Watching = nullptr;
}

} // namespace Driver
