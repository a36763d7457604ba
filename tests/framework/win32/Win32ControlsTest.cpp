// The framework's controls on Win32: texts through UTF-16 at any length, fonts passed from a form
// to its controls and shared among them, colours of their own, windows freed with their controls
// and linked to them only while they live, the program's name.
#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"
#include "framework/win32/Clipboard.h"
#include "framework/win32/Dpi.h"
#include "runtime/win32/WideText.h"
#include "tests/support/Driver.h"
#include "tests/support/Leftovers.h"
#include "tests/support/win32/WindowOf.h"
#include "tests/support/win32/WindowPicture.h"
#include "tools/win32/ClipboardWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

LOGFONTW FontOf(const TControl &Control)
{
    LOGFONTW Description{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(Control), WM_GETFONT, 0, 0)), sizeof Description,
               &Description);
    return Description;
}

// A form with a box and a label on it.
class Win32Controls : public ::testing::Test {
protected:
    Win32Controls()
    {
        Edit->SetParent(&Form);
        Label->SetParent(&Form);
    }

    TForm Form{nullptr};
    TEdit *Edit = new TEdit(&Form);
    TLabel *Label = new TLabel(&Form);
};

TEST_F(Win32Controls, TextsOfAnyLengthAndBeyondTheBasicPlaneComeBackAsTheyWent)
{
    // Captions of any length; an edit's text as far as its limit goes, counted in UTF-16 units.
    AnsiString Long, AtEditLimit;
    int Units = 0;
    for (int I = 0; I < 40000; ++I) {
        const bool TwoUnits = I % 7 != 0 && I % 11 == 0; // U+1F600 needs two UTF-16 units
        const char *Character = I % 7 == 0 ? "€" : TwoUnits ? "\xF0\x9F\x98\x80" : "9";
        Long += Character;
        Units += TwoUnits ? 2 : 1;
        if (Units <= Platform::EditTextLimit)
            AtEditLimit += Character;
    }
    const std::pair<TControl *, const char *> Controls[] = {{&Form, "form"}, {Edit, "edit"}, {Label, "label"}};
    for (const auto &[Control, Kind] : Controls) {
        for (const AnsiString &Text : {AnsiString(), AnsiString("Zahlsumme €"), Control == Edit ? AtEditLimit : Long}) {
            Control->SetText(Text);
            EXPECT_EQ(Control->GetText(), Text) << Kind << " with " << Text.size() << " bytes";
        }
    }
}

TEST_F(Win32Controls, ControlsTakeTheirFormsFontUnlessTheyHaveTheirOwn)
{
    TFont Own;
    Own.Name = "Courier New";
    Own.Height = -20;
    Own.Bold = true;
    Label->SetFont(Own);
    TFont Designed;
    Designed.Name = "MS Sans Serif";
    Designed.Height = -11;
    Form.SetFont(Designed);
    const int Dpi = DpiOf(WindowOf(Form));
    EXPECT_EQ(std::wstring(FontOf(*Edit).lfFaceName), L"MS Shell Dlg"); // its scalable stand-in
    EXPECT_EQ(FontOf(*Edit).lfHeight, MulDiv(-11, Dpi, 96));
    EXPECT_EQ(std::wstring(FontOf(*Label).lfFaceName), L"Courier New");
    EXPECT_EQ(FontOf(*Label).lfHeight, MulDiv(-20, Dpi, 96));
    EXPECT_EQ(FontOf(*Label).lfWeight, FW_BOLD);
    // A control that moves to another parent takes that parent's font.
    TForm Other(nullptr);
    TFont Large = Designed;
    Large.Height = -16;
    Other.SetFont(Large);
    Edit->SetParent(&Other);
    EXPECT_EQ(FontOf(*Edit).lfHeight, MulDiv(-16, Dpi, 96));
}

// A control whose font names no face and no size is drawn in the desktop's font for dialogs and
// messages, as the user's settings give it.
TEST_F(Win32Controls, AControlGivenNoFontIsDrawnInTheSystemsMessageFont)
{
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0));
    Form.SetFont(TFont{});
    const LOGFONTW Shown = FontOf(*Edit);
    EXPECT_EQ(std::wstring(Shown.lfFaceName), Metrics.lfMessageFont.lfFaceName);
    EXPECT_NE(std::wstring(Shown.lfFaceName), L"");
    EXPECT_EQ(Shown.lfHeight, Metrics.lfMessageFont.lfHeight);
}

// One font object per face, height, style and density, shared by the controls that show it; a
// control of another font has another.
TEST_F(Win32Controls, ControlsOfOneFontShareOneFontObject)
{
    TEdit *Second = new TEdit(&Form);
    Second->SetParent(&Form);
    const auto FontObjectOf = [](const TControl &Control) { return SendMessageW(WindowOf(Control), WM_GETFONT, 0, 0); };
    EXPECT_EQ(FontObjectOf(*Edit), FontObjectOf(*Second));
    TFont Designed;
    Designed.Name = "Courier New";
    Designed.Height = -20;
    Form.SetFont(Designed);
    EXPECT_EQ(FontObjectOf(*Edit), FontObjectOf(*Second));
    EXPECT_EQ(std::wstring(FontOf(*Second).lfFaceName), L"Courier New");
    TFont Bold = Designed;
    Bold.Bold = true;
    Label->SetFont(Bold);
    EXPECT_NE(FontObjectOf(*Label), FontObjectOf(*Edit));
    EXPECT_EQ(FontOf(*Label).lfWeight, FW_BOLD);
    EXPECT_EQ(FontOf(*Edit).lfWeight, FW_NORMAL);
}

// The face a control is given is the one asked for, whether shorter than the system's message
// font's face, whose name it replaces, or longer than Windows takes: cut to its first 31 letters.
TEST_F(Win32Controls, AControlShowsTheFaceItWasGivenCutToWhatWindowsTakes)
{
    const struct {
        const char *Asked;
        const wchar_t *Shown;
    } Cases[] = {
        {"Arial", L"Arial"},
        {"Courier New", L"Courier New"},
        {"Eine Schrift mit sehr langem Namen", L"Eine Schrift mit sehr langem Na"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Asked);
        TFont Font;
        Font.Name = Case.Asked;
        Edit->SetFont(Font);
        const LOGFONTW Shown = FontOf(*Edit);
        EXPECT_EQ(std::wstring(Shown.lfFaceName, wcsnlen(Shown.lfFaceName, LF_FACESIZE)), Case.Shown);
    }
}

TEST_F(Win32Controls, AColourThatIsNoSystemColourPaintsInItself)
{
    Label->SetColor(0x000080FF); // 0x00BBGGRR: orange
    const TMemoryDc Context(CreateCompatibleDC(nullptr));
    const auto Brush = reinterpret_cast<HBRUSH>(SendMessageW(WindowOf(Form), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(Context.get()),
                                                             reinterpret_cast<LPARAM>(WindowOf(*Label))));
    EXPECT_EQ(GetBkColor(Context.get()), RGB(0xFF, 0x80, 0x00));
    LOGBRUSH Description{};
    ASSERT_EQ(GetObjectW(Brush, sizeof Description, &Description), static_cast<int>(sizeof Description));
    EXPECT_EQ(Description.lbColor, RGB(0xFF, 0x80, 0x00));
}

// A label without a caption has nothing to fit: it keeps the size it was given, however much
// smaller than its font, also once a caption it had is taken away (on Win32 a shorter caption
// shrinks back to the given size).
// A button and a label paint their face over the whole of their bounds: no frame of their own
// takes room from it (a box has its sunken edge).
TEST_F(Win32Controls, AButtonAndALabelHaveNoFrameAroundTheirFace)
{
    auto *Button = new TButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(10, 50, 120, 30);
    Label->SetBounds(10, 10, 120, 30);
    const std::pair<TControl *, const char *> Controls[] = {{Button, "button"}, {Label, "label"}};
    for (const auto &[Control, Kind] : Controls) {
        RECT Outer{}, Client{};
        GetWindowRect(WindowOf(*Control), &Outer);
        GetClientRect(WindowOf(*Control), &Client);
        EXPECT_EQ(Outer.right - Outer.left, Client.right) << Kind;
        EXPECT_EQ(Outer.bottom - Outer.top, Client.bottom) << Kind;
    }
}

// A shown control given a colour of its own shows it at once, with nothing else asking it to paint.
TEST_F(Win32Controls, AShownControlShowsANewColourAtOnce)
{
    Form.SetBounds(100, 100, 300, 200);
    Edit->SetBounds(10, 10, 200, 21);
    Label->SetBounds(10, 50, 100, 25);
    Driver::ShowAndActivate(Form);
    const TColor Colour = ColorOfRgb(200, 30, 90);
    const std::pair<TControl *, const char *> Controls[] = {{Edit, "edit"}, {Label, "label"}};
    for (const auto &[Control, Kind] : Controls) {
        Control->SetColor(Colour);
        const Driver::TPicture Shown = Driver::ShownPictureOfWindow(WindowOf(*Control));
        EXPECT_GT(Shown.CountOf(Colour), Shown.Width * Shown.Height / 2) << Kind;
    }
}

TEST_F(Win32Controls, ALabelWithoutACaptionKeepsItsGivenSize)
{
    const Driver::TRect Given{10, 50, 6, 3};
    Form.SetBounds(100, 100, 300, 200);
    Label->SetBounds(Given.Left, Given.Top, Given.Width, Given.Height);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(Driver::ShownBounds(*Label), Given);
    Label->SetText("Warenwert");
    ASSERT_GT(Driver::ShownBounds(*Label).Width, Given.Width);
    Label->SetText("");
    EXPECT_EQ(Driver::ShownBounds(*Label), Given);
}

// A new place given on the screen is applied once: showing the form again leaves its windows
// where they have been moved since, as a form the user has dragged must stay. Held on a control,
// whose window no window manager moves back on its own time.
TEST_F(Win32Controls, AFormShownAgainLeavesItsWindowsWhereTheyWereMoved)
{
    Form.SetBounds(100, 100, 300, 200);
    Driver::ShowAndActivate(Form);
    Edit->SetBounds(10, 10, 200, 21);
    ASSERT_EQ(Driver::ShownBounds(*Edit), (Driver::TRect{10, 10, 200, 21}));
    SetWindowPos(WindowOf(*Edit), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Driver::ShowAndActivate(Form);
    EXPECT_EQ(Driver::ShownBounds(*Edit), (Driver::TRect{30, 40, 200, 21}));
}

TEST_F(Win32Controls, AControlWithoutParentIsHiddenAndItsWindowGoesWithIt)
{
    HWND Window = WindowOf(*Edit);
    EXPECT_EQ(GetParent(Window), WindowOf(Form));
    Edit->SetParent(nullptr);
    EXPECT_NE(GetParent(Window), WindowOf(Form));
    EXPECT_FALSE(IsWindowVisible(Window));
    delete Edit;
    EXPECT_FALSE(IsWindow(Window));
}

// The windows on Parent, first to last in z-order, the order Tab and screen readers go by.
std::vector<HWND> ChildWindowsOf(HWND Parent)
{
    std::vector<HWND> Children;
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        Children.push_back(Child);
    return Children;
}

// A control put on a shown form is there at once, visible and after the controls put there before
// it, whether the form had controls or none; nothing needs to ask for its window.
TEST(Win32Windows, AControlPutOnAShownFormAppearsAtOnceAfterTheOthers)
{
    for (const std::size_t Before : {0U, 2U}) {
        SCOPED_TRACE(std::to_string(Before) + " controls before");
        TForm Form(nullptr);
        Form.SetBounds(100, 100, 300, 200);
        for (std::size_t Made = 0; Made < Before; ++Made)
            (new TEdit(&Form))->SetParent(&Form);
        Form.Show();
        auto *Added = new TEdit(&Form);
        Added->SetParent(&Form);
        const std::vector<HWND> Children = ChildWindowsOf(WindowOf(Form));
        ASSERT_EQ(Children.size(), Before + 1);
        EXPECT_EQ(ControlOf(Children.back()), Added);
        EXPECT_TRUE(IsWindowVisible(Children.back()));
    }
}

// The windows of a form that is not shown yet and of the controls put on it are made together at
// its Show, each at once with its place and text, not one by one as they are set up.
TEST(Win32Windows, AFormThatIsNotShownAndItsControlsGetTheirWindowsAtItsShow)
{
    TForm Form(nullptr);
    Form.SetBounds(100, 100, 300, 200);
    auto *Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(10, 10, 200, 21);
    Edit->SetText("12,50");
    EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{});
    Form.Show();
    ASSERT_EQ(ChildWindowsOf(WindowOf(Form)), std::vector<HWND>{WindowOf(*Edit)});
    EXPECT_EQ(Driver::ShownBounds(*Edit), (Driver::TRect{10, 10, 200, 21}));
}

// A control taken off its form before its window was made is not on the form when it is shown.
TEST(Win32Windows, AControlTakenOffItsFormBeforeItHasAWindowIsNotOnItWhenItIsShown)
{
    TForm Form(nullptr);
    Form.SetBounds(100, 100, 300, 200);
    auto *Taken = new TEdit(&Form);
    Taken->SetParent(&Form);
    Taken->SetParent(nullptr);
    Form.Show();
    EXPECT_EQ(ChildWindowsOf(WindowOf(Form)), std::vector<HWND>{});
    EXPECT_FALSE(IsWindowVisible(WindowOf(*Taken)));
}

// The waiting window that controls without a parent are hidden on is the one window the backend
// keeps while it lives, and it goes at ShutDown; any other window left is found.
TEST(Win32Windows, OnlyTheWaitingWindowOutlivesTheFormsAndItGoesAtShutDown)
{
    {
        TEdit Alone(nullptr);
        ASSERT_NE(WindowOf(Alone), nullptr); // on the waiting window
    }
    {
        const TOwnedWindow Stray(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                                 GetModuleHandleW(nullptr), nullptr));
        EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{"Static"});
    }
    EXPECT_EQ(LeftoverWidgets(), std::vector<std::string>{});
    Platform::ShutDown();
    const std::vector<std::string> Left = LeftoverWidgets();
    Platform::Initialize(); // for the tests after this one
    EXPECT_EQ(Left, std::vector<std::string>{});
}

// What the controls' windows hear while their form is freed: the parent each one has when it is
// destroyed, and every font it is given.
struct TTeardownSeen {
    std::vector<HWND> Watched;
    std::vector<HWND> ParentsAtDestruction;
    int FontsSet = 0;
};
TTeardownSeen *Seen = nullptr;

LRESULT CALLBACK OnSent(int Code, WPARAM WParam, LPARAM LParam)
{
    const auto &Sent = *reinterpret_cast<const CWPSTRUCT *>(LParam);
    if (Code == HC_ACTION && Seen &&
        std::find(Seen->Watched.begin(), Seen->Watched.end(), Sent.hwnd) != Seen->Watched.end()) {
        if (Sent.message == WM_DESTROY)
            Seen->ParentsAtDestruction.push_back(GetParent(Sent.hwnd));
        if (Sent.message == WM_SETFONT)
            ++Seen->FontsSet;
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Return and Escape reach a form as the commands IDOK and IDCANCEL: a control of the same id, or
// two controls of one, would take a command that is not theirs.
TEST_F(Win32Controls, EveryControlHasAnIdOfItsOwnAboveThoseOfTheDialogKeys)
{
    std::vector<int> Ids{GetDlgCtrlID(WindowOf(*Edit)), GetDlgCtrlID(WindowOf(*Label))};
    for (int Made = 0; Made < 150; ++Made) {
        auto *More = new TEdit(&Form);
        More->SetParent(&Form);
        Ids.push_back(GetDlgCtrlID(WindowOf(*More)));
    }
    std::sort(Ids.begin(), Ids.end());
    EXPECT_GT(Ids.front(), IDCANCEL);
    EXPECT_EQ(std::adjacent_find(Ids.begin(), Ids.end()), Ids.end());
}

TEST(Win32Teardown, FreeingAFormDestroysItsControlsWhereTheyAreWithoutNewFonts)
{
    auto *Form = new TForm(nullptr);
    TFont Designed;
    Designed.Name = "MS Sans Serif";
    Designed.Height = -11;
    Form->SetFont(Designed);
    TControl *Controls[] = {new TEdit(Form), new TLabel(Form), new TButton(Form)};
    TTeardownSeen Teardown;
    for (TControl *Control : Controls) {
        Control->SetParent(Form);
        Teardown.Watched.push_back(WindowOf(*Control));
    }
    HWND FormWindow = WindowOf(*Form);
    Seen = &Teardown;
    TOwnedHook Hook(SetWindowsHookExW(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId()));
    delete Form;
    Hook.reset();
    Seen = nullptr;
    EXPECT_EQ(Teardown.ParentsAtDestruction, std::vector<HWND>(3, FormWindow));
    EXPECT_EQ(Teardown.FontsSet, 0);
}

// What each window of a freed form is once it has had its last message, WM_NCDESTROY: one that
// leads to no handle, and a control's the standard control's again, without user data.
struct TLastMessageSeen {
    HWND Window;
    bool Linked = true, Heard = true, UserData = true;
};
std::vector<TLastMessageSeen> *LastMessages = nullptr;

LRESULT CALLBACK OnReturned(int Code, WPARAM WParam, LPARAM LParam)
{
    const auto &Returned = *reinterpret_cast<const CWPRETSTRUCT *>(LParam);
    if (Code == HC_ACTION && LastMessages && Returned.message == WM_NCDESTROY)
        for (TLastMessageSeen &Seen : *LastMessages)
            if (Seen.Window == Returned.hwnd) {
                Seen.Linked = HandleOf(Returned.hwnd) != nullptr;
                const auto Procedure = static_cast<ULONG_PTR>(GetWindowLongPtrW(Returned.hwnd, GWLP_WNDPROC));
                Seen.Heard = Procedure != GetClassLongPtrW(Returned.hwnd, GCLP_WNDPROC);
                Seen.UserData = GetWindowLongPtrW(Returned.hwnd, GWLP_USERDATA) != 0;
            }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

TEST(Win32Teardown, AWindowLeadsToNoHandleOnceItHadItsLastMessage)
{
    auto *Form = new TForm(nullptr);
    TControl *Controls[] = {new TEdit(Form), new TLabel(Form), new TButton(Form)};
    std::vector<TLastMessageSeen> Seen{{WindowOf(*Form)}};
    for (TControl *Control : Controls) {
        Control->SetParent(Form);
        Seen.push_back({WindowOf(*Control)});
        ASSERT_EQ(ControlOf(Seen.back().Window), Control);
    }
    ASSERT_EQ(ControlOf(Seen.front().Window), Form);
    LastMessages = &Seen;
    TOwnedHook Hook(SetWindowsHookExW(WH_CALLWNDPROCRET, OnReturned, nullptr, GetCurrentThreadId()));
    delete Form;
    Hook.reset();
    LastMessages = nullptr;
    for (std::size_t Index = 0; Index < Seen.size(); ++Index) {
        SCOPED_TRACE(Index == 0 ? "the form" : "control " + std::to_string(Index));
        EXPECT_FALSE(Seen[Index].Linked);
        if (Index > 0) {
            EXPECT_FALSE(Seen[Index].Heard);
            EXPECT_FALSE(Seen[Index].UserData);
        }
    }
}

// A window of a standard class on a form that the framework did not make is no control's,
// whatever its user data holds.
TEST(Win32Handles, AWindowOfAStandardClassThatTheFrameworkDidNotMakeHasNoHandle)
{
    TForm Form(nullptr);
    for (const wchar_t *Class : {L"EDIT", L"BUTTON", L"STATIC"}) {
        SCOPED_TRACE(FromWide(Class));
        const TOwnedWindow Window(CreateWindowExW(0, Class, L"", WS_CHILD, 0, 0, 10, 10, WindowOf(Form), nullptr,
                                                  GetModuleHandleW(nullptr), nullptr));
        ASSERT_TRUE(Window);
        int Stranger = 0;
        SetWindowLongPtrW(Window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Stranger));
        EXPECT_EQ(HandleOf(Window.get()), nullptr);
    }
}

TEST(Win32Program, TheNameIsTheExecutableWithoutFolderAndExtension)
{
    EXPECT_EQ(Platform::ProgramName(), "framework_win32_tests");
}

// The exit code of the program at Path run with Arguments, once it has ended.
DWORD ExitCodeOf(const std::wstring &Path, const std::wstring &Arguments)
{
    std::wstring CommandLine = L"\"" + Path + L"\" " + Arguments;
    STARTUPINFOW Start{};
    Start.cb = sizeof Start;
    PROCESS_INFORMATION Process{};
    if (!CreateProcessW(Path.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Start,
                        &Process)) {
        ADD_FAILURE() << "the program did not start (" << GetLastError() << ")";
        return 1;
    }
    WaitForSingleObject(Process.hProcess, INFINITE);
    DWORD Code = 1;
    GetExitCodeProcess(Process.hProcess, &Code);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return Code;
}

// A copy of this program without the extension names itself as the test above expects: by the
// whole of its file name.
TEST(Win32Program, TheNameOfAProgramWithoutTheExtensionIsItsFileName)
{
    std::wstring Own(MAX_PATH, L'\0');
    Own.resize(GetModuleFileNameW(nullptr, Own.data(), MAX_PATH));
    std::wstring Folder(MAX_PATH + 1, L'\0');
    Folder.resize(GetTempPathW(MAX_PATH + 1, Folder.data()));
    Folder += L"zahlsumme-" + std::to_wstring(GetCurrentProcessId()); // the test's own
    const std::wstring Copy = Folder + L"\\framework_win32_tests";
    ASSERT_TRUE(CreateDirectoryW(Folder.c_str(), nullptr)) << GetLastError();
    EXPECT_TRUE(CopyFileW(Own.c_str(), Copy.c_str(), TRUE)) << GetLastError();
    EXPECT_EQ(ExitCodeOf(Copy, L"--gtest_filter=Win32Program.TheNameIsTheExecutableWithoutFolderAndExtension"), 0U);
    DeleteFileW(Copy.c_str());
    RemoveDirectoryW(Folder.c_str());
}

// A paste while the clipboard holds no text (emptied, or only a picture) changes nothing and
// brings no message.
TEST(Win32Paste, WithNoTextOnTheClipboardChangesNothing)
{
    TForm Form(nullptr);
    auto *Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(10, 10, 100, 21);
    Driver::ShowAndActivate(Form);
    Driver::TypeInto(*Edit, "12");
    {
        const TOpenClipboard Clipboard(nullptr, ClipboardAttempts);
        ASSERT_TRUE(EmptyClipboard());
    }
    Driver::TModalWatch Watch;
    EXPECT_EQ(Watch.TextOfBoxOpenedBy([] {
        Driver::Press(Driver::TKey::Paste);
        Driver::ProcessEvents();
    }),
              std::nullopt);
    EXPECT_EQ(Edit->GetText(), "12");
}

} // namespace
