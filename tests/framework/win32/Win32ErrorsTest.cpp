// Windows calls that really fail, on the real backend: each raises EWin32Error with Windows' error
// code in its message, keeps nothing it failed to make, and works again once Windows does.
#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"
#include "framework/win32/Clipboard.h"
#include "framework/win32/Win32Error.h"
#include "framework/win32/Win32Handle.h"
#include "runtime/win32/WideText.h"
#include "tests/support/Driver.h"
#include "tests/support/win32/WindowOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The message that a failure of What with Code raises, up to Windows' own text for the code.
AnsiString MessageStart(const char *What, DWORD Code) { return AnsiString(What) + " (Fehler " + std::to_string(Code); }

// Expects Action to raise EWin32Error for What with the code that Windows' own call leaves behind
// when WindowsCall fails too (nothing: with the code the error carries).
void ExpectWin32Error(const std::function<void()> &Action, const char *What, const std::function<bool()> &WindowsCall)
{
    try {
        Action();
        ADD_FAILURE() << "no EWin32Error";
    } catch (const EWin32Error &Error) {
        DWORD Code = Error.Code();
        if (WindowsCall) {
            SetLastError(0); // as the backend does before a call of GDI, which may set no code
            EXPECT_FALSE(WindowsCall()) << "Windows' own call works";
            Code = GetLastError();
            EXPECT_EQ(Error.Code(), Code);
        }
        EXPECT_EQ(Error.Message().substr(0, MessageStart(What, Code).size()), MessageStart(What, Code))
            << Error.Message();
    }
}

// Windows' own text for the code stands in the brackets without the full stop and blanks it ends
// with: the message ends in one full stop.
TEST(Win32ErrorMessages, WindowsTextForTheCodeStandsInTheBracketsWithoutItsFullStop)
{
    const char *const What = "Windows hat den Text nicht angenommen";
    for (const DWORD Code : {DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_NOT_ENOUGH_MEMORY}, DWORD{ERROR_INVALID_HANDLE}}) {
        const AnsiString Message = EWin32Error(What, Code).Message();
        SCOPED_TRACE(Message);
        const AnsiString Start = MessageStart(What, Code) + ": ";
        ASSERT_GT(Message.size(), Start.size() + 2);
        EXPECT_EQ(Message.substr(0, Start.size()), Start);
        EXPECT_EQ(Message.substr(Message.size() - 2), ").");
        EXPECT_NE(Message[Message.size() - 3], '.');
        EXPECT_NE(Message[Message.size() - 3], ' ');
    }
}

// Takes every GDI handle that the process may have while it lives, and gives them back after.
class TGdiExhausted {
public:
    TGdiExhausted()
    {
        for (int Made = 0; Made < 100000; ++Made) {
            TOwnedBrush Brush(CreateSolidBrush(RGB(1, 2, 3)));
            if (!Brush)
                break;
            FBrushes.push_back(std::move(Brush));
        }
        Exhausted = FBrushes.size() < 100000;
    }
    bool Exhausted = false;

private:
    std::vector<TOwnedBrush> FBrushes;
};

AnsiString FaceShown(const TControl &Control)
{
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(Control), WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return FromWide(Font.lfFaceName, wcslen(Font.lfFaceName));
}

class Win32Errors : public ::testing::Test {
protected:
    Win32Errors()
    {
        Edit->SetParent(&Form);
        Edit->SetBounds(10, 10, 200, 21);
        Form.SetBounds(100, 100, 300, 200);
    }
    void SetUp() override { Driver::ShowAndActivate(Form); }

    TForm Form{nullptr};
    TEdit *Edit = new TEdit(&Form);
};

TEST_F(Win32Errors, WhatWindowsCannotMakeForWantOfGdiHandlesRaisesItsCodeAndIsMadeOnceItCan)
{
    TFont Font;
    Font.Name = "Courier New";
    Font.Height = -23; // a font no control has asked for yet: no shared one to reuse
    TIcon Icon{2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}};
    const TColor Color = ColorOfRgb(10, 200, 30);
    // Each case with the Windows call that it makes, made here directly, where that is short: the
    // code it leaves behind is the one the message must give (Wine leaves another for each call).
    LOGFONTW Description{};
    Description.lfHeight = -23;
    struct TCase {
        const char *Call;
        std::function<void()> Action;
        const char *What;
        std::function<bool()> WindowsCall;
    };
    // clang-format off
    const TCase Cases[] = {
        {"SetFont",  [&] { Edit->SetFont(Font); },   "Windows hat die Schrift nicht angelegt",
         [&] { return TOwnedFont(CreateFontIndirectW(&Description)) != nullptr; }},
        {"SetColor", [&] { Edit->SetColor(Color); }, "Windows hat den Pinsel für die Farbe nicht angelegt",
         [&] { return TOwnedBrush(CreateSolidBrush(RGB(10, 200, 30))) != nullptr; }},
        {"SetIcon",  [&] { Form.SetIcon(Icon); },    "Windows hat das Symbol des Fensters nicht angelegt",
         nullptr},
    };
    // clang-format on
    {
        const TGdiExhausted Gdi;
        ASSERT_TRUE(Gdi.Exhausted) << "Windows gave every GDI handle asked for";
        for (const TCase &Case : Cases) {
            SCOPED_TRACE(Case.Call);
            ExpectWin32Error(Case.Action, Case.What, Case.WindowsCall);
        }
    }
    // The control keeps the colour the backend paints it in, not the one refused.
    EXPECT_EQ(Edit->Color(), clWindow);
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Call);
        EXPECT_NO_THROW(Case.Action());
    }
    // The font that failed was not kept: the box shows the one made now.
    EXPECT_EQ(FaceShown(*Edit), "Courier New");
    EXPECT_EQ(Driver::PictureOf(*Edit).At(5, 5), Color);
    EXPECT_NE(SendMessageW(WindowOf(Form), WM_GETICON, ICON_SMALL, 0), 0);
}

// While it lives, Windows refuses to make any window of this thread: a computer-based-training
// hook may veto each window before it is made, as an accessibility or a kiosk tool does.
class TWindowsRefused {
public:
    TWindowsRefused() : FHook(SetWindowsHookExW(WH_CBT, Veto, nullptr, GetCurrentThreadId())) {}
    ~TWindowsRefused() { UnhookWindowsHookEx(FHook); }
    TWindowsRefused(const TWindowsRefused &) = delete;
    TWindowsRefused &operator=(const TWindowsRefused &) = delete;
    bool Hooked() const { return FHook != nullptr; }

private:
    static LRESULT CALLBACK Veto(int Code, WPARAM WParam, LPARAM LParam)
    {
        return Code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, Code, WParam, LParam);
    }
    HHOOK FHook;
};

int ChildWindowsOf(const TControl &Control)
{
    int Count = 0;
    for (HWND Child = GetWindow(WindowOf(Control), GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        ++Count;
    return Count;
}

// A control whose window Windows refuses to make raises Windows' code, leaves no window behind
// and is made on its parent once Windows lets it.
TEST_F(Win32Errors, AControlWhoseWindowWindowsRefusesRaisesItsCodeAndIsMadeOnceItCan)
{
    const int Before = ChildWindowsOf(Form);
    auto *Box = new TEdit(&Form);
    Box->SetBounds(10, 50, 200, 21);
    {
        const TWindowsRefused Refused;
        ASSERT_TRUE(Refused.Hooked());
        ExpectWin32Error([&] { Box->SetParent(&Form); }, "Windows hat das Steuerelement nicht angelegt",
                         [] {
                             const TOwnedWindow Window(CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10,
                                                                       HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                                                       nullptr));
                             return Window != nullptr;
                         });
        EXPECT_EQ(ChildWindowsOf(Form), Before);
    }
    Box->SetParent(&Form);
    EXPECT_EQ(ChildWindowsOf(Form), Before + 1);
    EXPECT_TRUE(Driver::IsShown(*Box));
}

// Holds the clipboard open for a window of a thread of its own while it lives, as another program
// may.
class TClipboardHeldElsewhere {
public:
    TClipboardHeldElsewhere()
        : FOpened(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          FRelease(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          FHolder([this] {
              const TOwnedWindow Window(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                        GetModuleHandleW(nullptr), nullptr));
              Held = Window && OpenClipboard(Window.get());
              SetEvent(FOpened);
              WaitForSingleObject(FRelease, INFINITE);
              if (Held)
                  CloseClipboard();
          })
    {
        WaitForSingleObject(FOpened, INFINITE);
    }
    ~TClipboardHeldElsewhere()
    {
        SetEvent(FRelease);
        FHolder.join();
        CloseHandle(FOpened);
        CloseHandle(FRelease);
    }
    bool Held = false;

private:
    HANDLE FOpened, FRelease;
    std::thread FHolder;
};

TEST_F(Win32Errors, APasteWhileAnotherProgramHoldsTheClipboardShowsWindowsCodeAndKeepsTheBox)
{
    Driver::SetClipboardText("12,50");
    Driver::TModalWatch Watch;
    for (const Driver::TKey Key : {Driver::TKey::Paste, Driver::TKey::ShiftInsert}) {
        SCOPED_TRACE(static_cast<int>(Key));
        Edit->SetText("");
        Driver::TypeInto(*Edit, "7");
        const TClipboardHeldElsewhere Holder;
        ASSERT_TRUE(Holder.Held);
        const bool OpenedHere = OpenClipboard(WindowOf(*Edit));
        const DWORD Code = GetLastError();
        if (OpenedHere)
            CloseClipboard();
        ASSERT_FALSE(OpenedHere) << "the clipboard opened for two windows";
        const AnsiString Expected = MessageStart("Windows hat die Zwischenablage nicht geöffnet", Code);
        const std::optional<AnsiString> Message = Watch.TextOfBoxOpenedBy([&] { Driver::Press(Key); });
        ASSERT_TRUE(Message.has_value()) << "no error box";
        EXPECT_EQ(Message->substr(0, Expected.size()), Expected) << *Message;
        EXPECT_EQ(Edit->GetText(), "7");
    }
}

// However many tries it is given, opening the clipboard gives up while another program holds it.
TEST_F(Win32Errors, OpeningTheClipboardGivesUpAfterItsTriesWhileAnotherProgramHoldsIt)
{
    const TClipboardHeldElsewhere Holder;
    ASSERT_TRUE(Holder.Held);
    for (const int Attempts : {1, 3}) {
        SCOPED_TRACE(Attempts);
        ExpectWin32Error([&] { const TOpenClipboard Opened(nullptr, Attempts); },
                         "Windows hat die Zwischenablage nicht geöffnet",
                         [] {
                             const bool Opened = OpenClipboard(nullptr);
                             if (Opened)
                                 CloseClipboard();
                             return Opened;
                         });
    }
}

} // namespace
