// The widget tests' driver on Win32: window messages posted to the focused window and handled
// by the backend's own message path, IsDialogMessage included, as a user's keys and clicks are.
#include "DesignPixels.h"

#include "tests/support/Driver.h"
#include "tests/support/win32/WindowOf.h"
#include "tests/support/win32/WindowPicture.h"
#include "tools/win32/ClipboardWriter.h"

#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/win32/Dispatch.h"
#include "framework/win32/Win32Owned.h"
#include "runtime/Exception.h"
#include "runtime/win32/WideText.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace Driver {

namespace {

// A COM interface pointer that holds one reference.
struct TComReleaser {
    template <typename TInterface>
    void operator()(TInterface *Interface) const
    {
        Interface->Release();
    }
};
template <typename TInterface>
using TComPtr = std::unique_ptr<TInterface, TComReleaser>;

// A string of COM's automation (OLE) allocator.
using TOwnedBstr = std::unique_ptr<OLECHAR, TFreedWith<SysFreeString>>;

HWND FocusOrActiveWindow()
{
    HWND Focus = GetFocus();
    return Focus ? Focus : GetActiveWindow();
}

// Blocks until a message arrives or a moment has passed, so that waiting does not spin.
void WaitForMessages() { MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE); }

struct TStroke {
    WORD Key;
    bool Control = false;
    bool Shift = false;
    bool Extended = false; // the keypad's Enter, the Insert, Home, End and Delete keys
    // For a key whose character depends on the layout: the character it makes under the layout
    // the stroke stands for. TranslateMessage would give this machine's layout's, so the key-down
    // goes past it and this character follows.
    wchar_t Typed = 0;
};

// A switch without a default, so that the compiler names a key that has no stroke yet.
TStroke StrokeOf(TKey Key)
{
    switch (Key) {
    case TKey::Tab:
        return {VK_TAB};
    case TKey::BackTab:
        return {VK_TAB, false, true};
    case TKey::Return:
        return {VK_RETURN};
    case TKey::KeypadEnter:
        return {VK_RETURN, false, false, true};
    case TKey::Space:
        return {VK_SPACE};
    case TKey::Backspace:
        return {VK_BACK};
    case TKey::Home:
        return {VK_HOME, false, false, true};
    case TKey::End:
        return {VK_END, false, false, true};
    case TKey::Delete:
        return {VK_DELETE, false, false, true};
    case TKey::SelectAll:
        return {'A', true};
    case TKey::Copy:
        return {'C', true};
    case TKey::Paste:
        return {'V', true};
    case TKey::ShiftInsert:
        return {VK_INSERT, false, true, true};
    case TKey::KeypadDecimalPoint:
        return {VK_DECIMAL, false, false, false, L'.'};
    case TKey::KeypadDecimalComma:
        return {VK_DECIMAL, false, false, false, L','};
    }
    ADD_FAILURE() << "no stroke for key " << static_cast<int>(Key);
    return {0};
}

LPARAM KeyFlags(WORD Key, bool Down, bool Extended)
{
    LPARAM Flags = 1 | static_cast<LPARAM>(MapVirtualKeyW(Key, MAPVK_VK_TO_VSC)) << 16;
    if (Extended)
        Flags |= 1 << 24;
    if (!Down)
        Flags |= static_cast<LPARAM>(3u << 30); // previous state down, transition up
    return Flags;
}

void PostKey(HWND Target, WORD Key, bool Down, bool Extended = false)
{
    PostMessageW(Target, Down ? WM_KEYDOWN : WM_KEYUP, Key, KeyFlags(Key, Down, Extended));
}

// Holds the modifier keys down in the thread's keyboard state, which the controls and
// TranslateMessage read, while the key's messages are handled.
class THeldModifiers {
public:
    THeldModifiers(const TStroke &Stroke)
    {
        GetKeyboardState(FSaved);
        BYTE State[256];
        std::memcpy(State, FSaved, sizeof State);
        if (Stroke.Control)
            State[VK_CONTROL] = State[VK_LCONTROL] = 0x80;
        if (Stroke.Shift)
            State[VK_SHIFT] = State[VK_LSHIFT] = 0x80;
        SetKeyboardState(State);
    }
    ~THeldModifiers() { SetKeyboardState(FSaved); }

private:
    BYTE FSaved[256];
};

} // namespace

void ProcessEvents()
{
    MSG Message{};
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
        if (Message.message != WM_QUIT) // no event loop runs in tests: ending it ends nothing
            DispatchThroughForms(Message);
}

// The frame's close button sends this; the window procedure's default turns it into WM_CLOSE.
void RequestClose(TForm &Form) { PostMessageW(WindowOf(Form), WM_SYSCOMMAND, SC_CLOSE, 0); }

namespace {

std::function<void()> IdleAction; // a timer procedure has no parameter of its own

void CALLBACK RunIdleAction(HWND Window, UINT, UINT_PTR Timer, DWORD)
{
    KillTimer(Window, Timer);
    const std::function<void()> Action = std::move(IdleAction);
    IdleAction = nullptr;
    Action();
}

} // namespace

// Windows makes a timer's message only when no other is waiting and the loop is not ending; the
// timer goes with the form's window.
void WhenIdle(TForm &Form, const std::function<void()> &Action)
{
    IdleAction = Action;
    SetTimer(WindowOf(Form), 1, USER_TIMER_MINIMUM, RunIdleAction);
}

bool WaitUntil(const std::function<bool()> &Done)
{
    // The window manager answers on its own time; give up only after a generous while.
    for (int Round = 0; Round < 1000; ++Round) {
        ProcessEvents();
        if (Done())
            return true;
        WaitForMessages();
    }
    return false;
}

void ShowAndActivate(TForm &Form)
{
    Form.Show();
    Activate(Form);
}

void Activate(TForm &Form)
{
    HWND Window = WindowOf(Form);
    // A window manager that is busy may pass over a request: it is asked again now and then, as a
    // user clicks again.
    int Round = 0;
    if (!WaitUntil([Window, &Round] {
            HWND Focus = GetFocus();
            if (GetActiveWindow() == Window && Focus && IsChild(Window, Focus))
                return true;
            if (Round++ % 100 == 0)
                SetForegroundWindow(Window);
            return false;
        }))
        ADD_FAILURE() << "the form did not become the active window";
}

void TypeInto(TWinControl &Control, const AnsiString &Text)
{
    SetFocus(WindowOf(Control));
    ProcessEvents();
    // The characters that the keyboard's keys make, as TranslateMessage posts them.
    for (wchar_t Character : ToWide(Text)) {
        PostMessageW(GetFocus(), WM_CHAR, Character, 1);
        ProcessEvents();
    }
}

void Press(TKey Key)
{
    const TStroke Stroke = StrokeOf(Key);
    HWND Target = FocusOrActiveWindow();
    if (!Target) { // a message posted to no window would go to the thread and reach no control
        ADD_FAILURE() << "no window takes keys";
        return;
    }
    THeldModifiers Held(Stroke);
    if (Stroke.Control)
        PostKey(Target, VK_CONTROL, true);
    if (Stroke.Shift)
        PostKey(Target, VK_SHIFT, true);
    if (Stroke.Typed) {
        // The key-down reaches the box untranslated, and the layout's character follows it.
        SendMessageW(Target, WM_KEYDOWN, Stroke.Key, KeyFlags(Stroke.Key, true, Stroke.Extended));
        PostMessageW(Target, WM_CHAR, Stroke.Typed, KeyFlags(Stroke.Key, true, Stroke.Extended));
    } else
        PostKey(Target, Stroke.Key, true, Stroke.Extended);
    PostKey(Target, Stroke.Key, false, Stroke.Extended);
    if (Stroke.Shift)
        PostKey(Target, VK_SHIFT, false);
    if (Stroke.Control)
        PostKey(Target, VK_CONTROL, false);
    ProcessEvents();
}

void Click(TControl &Control)
{
    HWND Window = WindowOf(Control);
    RECT Client{};
    GetClientRect(Window, &Client);
    const LPARAM Middle = MAKELPARAM((Client.right - Client.left) / 2, (Client.bottom - Client.top) / 2);
    PostMessageW(Window, WM_LBUTTONDOWN, MK_LBUTTON, Middle);
    PostMessageW(Window, WM_LBUTTONUP, 0, Middle);
    ProcessEvents();
}

void PasteFromContextMenu(TEdit &Edit)
{
    // The item sends the box WM_PASTE. A read-only box's menu greys it out, but other programs
    // send the message too, so it is sent here whatever the menu shows.
    SendMessageW(WindowOf(Edit), WM_PASTE, 0, 0);
    ProcessEvents();
}

TWinControl *FocusedControl() { return dynamic_cast<TWinControl *>(ControlOf(GetFocus())); }

TRect ShownBounds(const TControl &Control)
{
    HWND Window = WindowOf(Control);
    RECT Shown{};
    GetWindowRect(Window, &Shown);
    if (GetWindowLongPtrW(Window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(Window), reinterpret_cast<POINT *>(&Shown), 2);
    const int Dpi = DpiOf(Window);
    return {ToDesign(Shown.left, Dpi), ToDesign(Shown.top, Dpi), ToDesign(Shown.right - Shown.left, Dpi),
            ToDesign(Shown.bottom - Shown.top, Dpi)};
}

TRect ClientBounds(const TForm &Form)
{
    HWND Window = WindowOf(Form);
    RECT Client{};
    GetClientRect(Window, &Client);
    MapWindowPoints(Window, nullptr, reinterpret_cast<POINT *>(&Client), 2);
    const int Dpi = DpiOf(Window);
    return {ToDesign(Client.left, Dpi), ToDesign(Client.top, Dpi), ToDesign(Client.right - Client.left, Dpi),
            ToDesign(Client.bottom - Client.top, Dpi)};
}

void ResizeAsUser(TForm &Form, int Width, int Height)
{
    HWND Window = WindowOf(Form);
    const int Dpi = DpiOf(Window);
    SetWindowPos(Window, nullptr, 0, 0, FromDesign(Width, Dpi), FromDesign(Height, Dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Forms are windows of the framework's own class, registered while the toolkit is up.
bool ToolkitIsUp()
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    return GetClassInfoExW(GetModuleHandleW(nullptr), L"TForm", &Class) != 0;
}

bool IsShown(const TControl &Control) { return IsWindowVisible(WindowOf(Control)); }

TCaret CaretOf(const TEdit &Edit)
{
    DWORD Start = 0, End = 0; // the caret stands at the end of the selection
    SendMessageW(WindowOf(Edit), EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
    return {static_cast<int>(End), static_cast<int>(End - Start)};
}

namespace {

// Window's client area as Paint puts it into a bitmap of the screen's kind.
TPicture PictureOfWindow(HWND Window, const std::function<void(HDC)> &Paint)
{
    RECT Client{};
    GetClientRect(Window, &Client);
    TPicture Picture{Client.right, Client.bottom, {}};
    const TWindowDc Screen(nullptr);
    const TMemoryDc Memory(CreateCompatibleDC(Screen.Get()));
    const TOwnedBitmap Bitmap(CreateCompatibleBitmap(Screen.Get(), Picture.Width, Picture.Height));
    {
        const TSelection Selected(Memory.get(), Bitmap.get());
        Paint(Memory.get());
    }
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Picture.Width;
    Format.bmiHeader.biHeight = -Picture.Height; // top-down
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> Rows(static_cast<std::size_t>(Picture.Width * Picture.Height));
    if (GetDIBits(Memory.get(), Bitmap.get(), 0, static_cast<UINT>(Picture.Height), Rows.data(), &Format,
                  DIB_RGB_COLORS) != Picture.Height)
        ADD_FAILURE() << "the bitmap could not be read";
    for (DWORD Pixel : Rows) // 0x00RRGGBB
        Picture.Pixels.push_back(ColorOfRgb(Pixel >> 16 & 0xFF, Pixel >> 8 & 0xFF, Pixel & 0xFF));
    return Picture;
}

} // namespace

TPicture PictureOfWindow(HWND Window)
{
    // The window paints its client area into the bitmap as it paints it on the screen, asking its
    // parent for its colours as it does there.
    return PictureOfWindow(Window, [Window](HDC Bitmap) {
        if (!PrintWindow(Window, Bitmap, PW_CLIENTONLY))
            ADD_FAILURE() << "the window did not paint into the bitmap";
    });
}

TPicture PaintedPictureOfWindow(HWND Window)
{
    // Painted anew now, then read as the screen shows it.
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return ShownPictureOfWindow(Window);
}

TPicture ShownPictureOfWindow(HWND Window)
{
    // Copied from where the window's painting goes.
    UpdateWindow(Window);
    return PictureOfWindow(Window, [Window](HDC Bitmap) {
        const TWindowDc Painted(Window);
        RECT Client{};
        GetClientRect(Window, &Client);
        if (!BitBlt(Bitmap, 0, 0, Client.right, Client.bottom, Painted.Get(), 0, 0, SRCCOPY))
            ADD_FAILURE() << "the window's painting could not be copied";
    });
}

TPicture PictureOf(const TControl &Control) { return PictureOfWindow(WindowOf(Control)); }

TColor SystemColour(TSystemColour Colour)
{
    static const int Indexes[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNTEXT};
    const COLORREF Rgb = GetSysColor(Indexes[static_cast<int>(Colour)]);
    return ColorOfRgb(GetRValue(Rgb), GetGValue(Rgb), GetBValue(Rgb));
}

struct TThemeOfDistinctColours::TSaved {
    std::vector<int> Indexes;
    std::vector<COLORREF> Colours;
};

// The colours up to COLOR_INFOBK, each system colour the framework names and those next to them.
TThemeOfDistinctColours::TThemeOfDistinctColours() : FSaved(std::make_unique<TSaved>())
{
    std::vector<COLORREF> Colours;
    for (int Index = COLOR_SCROLLBAR; Index <= COLOR_INFOBK; ++Index) {
        FSaved->Indexes.push_back(Index);
        FSaved->Colours.push_back(GetSysColor(Index));
        const TColor Colour = Distinct(Index);
        Colours.push_back(RGB(RedOf(Colour), GreenOf(Colour), BlueOf(Colour)));
    }
    if (!SetSysColors(static_cast<int>(Colours.size()), FSaved->Indexes.data(), Colours.data()))
        ADD_FAILURE() << "Windows did not take the colours";
    ProcessEvents();
}

TThemeOfDistinctColours::~TThemeOfDistinctColours()
{
    SetSysColors(static_cast<int>(FSaved->Colours.size()), FSaved->Indexes.data(), FSaved->Colours.data());
    ProcessEvents();
}

TFontInUse FontInUse(const TControl &Control)
{
    HWND Window = WindowOf(Control);
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0)), sizeof Font, &Font);
    // A positive height asks for the cell, leading included: no character height (-1).
    const int Height = Font.lfHeight < 0 ? ToDesign(-Font.lfHeight, DpiOf(Window)) : -1;
    return {FromWide(Font.lfFaceName, wcslen(Font.lfFaceName)),
            Height,
            Font.lfWeight > FW_MEDIUM,
            Font.lfItalic != 0,
            Font.lfUnderline != 0,
            Font.lfStrikeOut != 0};
}

const char *const DesignedFaceInUse = "MS Shell Dlg";

AnsiString ClipboardText()
{
    try {
        return FromWide(TOpenClipboard(nullptr, ClipboardAttempts).Text().value_or(L""));
    } catch (const Exception &Error) {
        ADD_FAILURE() << "the clipboard's text could not be read: " << Error.Message();
        return "";
    }
}

void SetClipboardText(const AnsiString &Text)
{
    try {
        PutTextOnClipboard(TOpenClipboard(nullptr, ClipboardAttempts), ToWide(Text));
    } catch (const Exception &Error) {
        ADD_FAILURE() << "the clipboard did not take the text: " << Error.Message();
    }
}

AnsiString AccessibleName(const TControl &Control)
{
    // What a screen reader asks: the name that MSAA gives the control's window.
    IAccessible *Found = nullptr;
    if (FAILED(AccessibleObjectFromWindow(WindowOf(Control), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void **>(&Found))))
        return "";
    const TComPtr<IAccessible> Accessible(Found);
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Name = nullptr;
    const bool Named = Accessible->get_accName(Self, &Name) == S_OK;
    const TOwnedBstr OwnedName(Name);
    return Named && Name ? FromWide(Name, SysStringLen(Name)) : "";
}

} // namespace Driver
