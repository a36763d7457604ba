#pragma once

// Drives the framework's real controls the way a user does, on whichever backend the widget tests
// are built for: qt/ sends Qt's test events, win32/ sends window messages. The main window's
// tests are written once against this.
#include "framework/Controls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class TForm;
class TEdit;

namespace Driver {

// Paste is Ctrl+V; ShiftInsert is the other paste key, which some controls handle apart.
enum class TKey {
    Tab,
    BackTab,
    Return,
    KeypadEnter,
    Space,
    Backspace,
    // The editing keys that move the caret or delete forward, which the box's own control handles.
    Home,
    End,
    Delete,
    SelectAll,
    Copy,
    Paste,
    ShiftInsert,
    // The numeric keypad's decimal key as a US layout (a point) or a German one (a comma) types it.
    KeypadDecimalPoint,
    KeypadDecimalComma
};

// Whether the backend's toolkit is set up, as the toolkit itself tells: from the application's
// Initialize until its Run has ended.
bool ToolkitIsUp();
// Shows Form and waits until it is the active window with the keyboard focus placed.
void ShowAndActivate(TForm &Form);
// Makes the shown Form the active window again, as a click on its frame does, and waits until it
// is, with the keyboard focus placed.
void Activate(TForm &Form);
// Lets the backend deliver what is pending.
void ProcessEvents();
// Asks Form's window to close, as the close button of its frame does; the request is handled
// when the backend next delivers events, in an event loop or in ProcessEvents.
void RequestClose(TForm &Form);
// Runs Action in the event loop once it has delivered what was asked for before, as long as the
// loop goes on and Form exists: on a backend whose loop ends only after what is pending, once
// there is nothing left to deliver.
void WhenIdle(TForm &Form, const std::function<void()> &Action);
// Delivers events until Done() is true or a generous while has passed, for what the window
// manager answers on its own time; returns Done().
bool WaitUntil(const std::function<bool()> &Done);

// Moves the keyboard focus to Control as a click would, then types Text there key by key.
void TypeInto(TWinControl &Control, const AnsiString &Text);
// Presses Key on the control that has the keyboard focus.
void Press(TKey Key);
// A left click in the middle of Control.
void Click(TControl &Control);
// Pastes as the Paste item of Edit's context menu does: by the message the item sends where the
// toolkit has one (other programs may send it too, whatever the menu shows), otherwise by choosing
// the item if the menu lets the user.
void PasteFromContextMenu(TEdit &Edit);

// The framework control that has the keyboard focus, or nullptr.
TWinControl *FocusedControl();
// Where Control really is on its parent's client area (a form: its outer frame on the screen),
// in designed 96-dpi pixels, as the user sees it.
struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRect &) const = default;
};
inline void PrintTo(const TRect &Rect, std::ostream *Out)
{
    *Out << Rect.Left << "," << Rect.Top << " " << Rect.Width << "x" << Rect.Height;
}
TRect ShownBounds(const TControl &Control);
// Where Form's client area really is on the screen, in designed 96-dpi pixels.
TRect ClientBounds(const TForm &Form);
// Gives Form's frame the outer size Width x Height, in designed 96-dpi pixels, as a user who
// drags its corner does.
void ResizeAsUser(TForm &Form, int Width, int Height);
bool IsShown(const TControl &Control);

// Where the caret stands in Edit, in characters from the start, and how many are selected.
struct TCaret {
    int Position = 0, Selected = 0;
    bool operator==(const TCaret &) const = default;
};
TCaret CaretOf(const TEdit &Edit);
// Control as it paints itself for the screen: its client area, in screen pixels, row by row from
// the top, each red, green and blue (ColorOfRgb), never a system colour.
struct TPicture {
    int Width = 0, Height = 0;
    std::vector<TColor> Pixels;
    TColor At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
    int CountOf(TColor Color) const { return static_cast<int>(std::count(Pixels.begin(), Pixels.end(), Color)); }
};
TPicture PictureOf(const TControl &Control);
// The desktop's own colours that the framework's system colours (clBtnFace ...) name, as the user's
// theme gives them, read from the system itself, never from the framework.
enum class TSystemColour { ButtonFace, Window, WindowText, ButtonText };
TColor SystemColour(TSystemColour Colour);
// While it lives, the desktop's theme gives each of its colours a value of its own (a default
// theme paints many in the same black or white), so that a control painted in a colour of another
// name shows it; the theme before comes back after.
class TThemeOfDistinctColours {
public:
    TThemeOfDistinctColours();
    ~TThemeOfDistinctColours();
    TThemeOfDistinctColours(const TThemeOfDistinctColours &) = delete;
    TThemeOfDistinctColours &operator=(const TThemeOfDistinctColours &) = delete;

    // The colour the theme gives the Index-th of the backend's own colours.
    static TColor Distinct(int Index) { return ColorOfRgb(30 + 7 * Index, 220 - 6 * Index, 60 + 5 * Index); }

private:
    struct TSaved; // the backend's theme before
    std::unique_ptr<TSaved> FSaved;
};
// The font that Control's widget or window really draws its text in, the height in designed
// 96-dpi pixels.
struct TFontInUse {
    AnsiString Name;
    int CharacterHeight = 0;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    bool operator==(const TFontInUse &) const = default;
};
inline void PrintTo(const TFontInUse &Font, std::ostream *Out)
{
    *Out << Font.Name << ", " << Font.CharacterHeight << " px" << (Font.Bold ? ", bold" : "")
         << (Font.Italic ? ", italic" : "") << (Font.Underline ? ", underlined" : "")
         << (Font.StrikeOut ? ", struck out" : "");
}
TFontInUse FontInUse(const TControl &Control);
// The name FontInUse gives for the designed "MS Sans Serif", a face of a few bitmap sizes: the same
// on Qt, where fontconfig puts a scalable face behind it, and on Win32 the dialog face that
// Windows maps to a scalable one.
extern const char *const DesignedFaceInUse;

AnsiString ClipboardText();
void SetClipboardText(const AnsiString &Text);

// The name that screen readers announce for Control.
AnsiString AccessibleName(const TControl &Control);

// A box's message as the box draws it: its characters in the order they stand on the screen from
// left to right, without those drawn as nothing (of no width), a line break between its lines and
// none of the spaces that a line ends with; and, in the message's order, the characters that no
// font of the box has a glyph for, which are drawn as an empty box (or as a gap).
struct TDrawnMessage {
    AnsiString LeftToRight;
    AnsiString WithoutGlyph;
    bool operator==(const TDrawnMessage &) const = default;
};
inline void PrintTo(const TDrawnMessage &Drawn, std::ostream *Out)
{
    *Out << "drawn \"" << Drawn.LeftToRight << "\", without glyph \"" << Drawn.WithoutGlyph << "\"";
}

// The icon that a box shows.
enum class TBoxIcon { None, Error, Warning, Information, Question, Other };
inline void PrintTo(TBoxIcon Icon, std::ostream *Out)
{
    static const char *const Names[] = {"none", "error", "warning", "information", "question", "other"};
    *Out << Names[static_cast<int>(Icon)];
}

// A modal box as the user meets it, read from the real widget or window while it is open.
struct TBoxSeen {
    AnsiString Title, Message;
    TBoxIcon Icon = TBoxIcon::None;
    // The buttons that the box asks its frame for, in its window's own flags or styles.
    bool CloseButton = false, MinimizeButton = false, MaximizeButton = false;
    // The framework control whose window the box belongs to, and whether that window was kept
    // from taking input while the box was open.
    const TControl *Owner = nullptr;
    bool OwnerBlocked = false;
    // Its outer frame on the screen, in designed 96-dpi pixels.
    TRect Bounds;
    // How it draws its message.
    TDrawnMessage Drawn;
};

// Watches for modal boxes while it lives, so that a box never hangs a test: an expected box is
// read and closed; any other box fails the test and is closed too.
class TModalWatch {
public:
    TModalWatch();
    ~TModalWatch();
    TModalWatch(const TModalWatch &) = delete;
    TModalWatch &operator=(const TModalWatch &) = delete;

    // Runs Action and returns what was seen of the one modal box it opened, or nothing if none did.
    // With InTheBox, the box is taken only once it is the active window, as a user's keys reach
    // it, and InTheBox runs then, before the box is read and closed (Press goes to the box).
    std::optional<TBoxSeen> BoxOpenedBy(const std::function<void()> &Action,
                                        const std::function<void()> &InTheBox = {});
    // The same, only the box's message.
    std::optional<AnsiString> TextOfBoxOpenedBy(const std::function<void()> &Action);
    // The same, for how the box drew its message.
    std::optional<TDrawnMessage> DrawingOfBoxOpenedBy(const std::function<void()> &Action);

    // Called by the backend's watch for each box it has found, with whether it is the active
    // window: false while the box is to wait; else true, InTheBox having run.
    bool TakesBox(bool Active);
    // Called by the backend's watch for each box it has taken, read and closed.
    void BoxClosed(const TBoxSeen &Box);

private:
    bool FExpecting = false;
    std::function<void()> FInTheBox;
    int FBoxes = 0;
    TBoxSeen FBox;
    struct TBackend; // how the backend finds open boxes
    std::unique_ptr<TBackend> FBackend;
};

} // namespace Driver
