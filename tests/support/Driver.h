#pragma once

// Drives the framework's real controls the way a user does, on whichever backend the widget tests
// are built for: qt/ sends Qt's test events, win32/ sends window messages. The main window's
// tests are written once against this.
#include "framework/Controls.h"

#include <functional>
#include <optional>

class TForm;

namespace Driver {

// Paste is Ctrl+V; ShiftInsert is the other paste key, which some controls handle apart.
enum class TKey {
    Tab, BackTab, Return, KeypadEnter, Space, Backspace, SelectAll, Copy, Paste, ShiftInsert,
    // The numeric keypad's decimal key as a US layout (a point) or a German one (a comma) types it.
    KeypadDecimalPoint, KeypadDecimalComma
};

// Shows Form and waits until it is the active window with the keyboard focus placed.
void ShowAndActivate(TForm &Form);
// Lets the backend deliver what is pending.
void ProcessEvents();

// Moves the keyboard focus to Control as a click would, then types Text there key by key.
void TypeInto(TWinControl &Control, const AnsiString &Text);
// Presses Key on the control that has the keyboard focus.
void Press(TKey Key);
// A left click in the middle of Control.
void Click(TControl &Control);

// The framework control that has the keyboard focus, or nullptr.
TWinControl *FocusedControl();
// Where Control really is on its parent's client area (a form: its outer frame on the screen),
// in designed 96-dpi pixels, as the user sees it.
struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRect &) const = default;
};
TRect ShownBounds(const TControl &Control);
bool IsShown(const TControl &Control);

AnsiString ClipboardText();
void SetClipboardText(const AnsiString &Text);

// The name that screen readers announce for Control.
AnsiString AccessibleName(const TControl &Control);

// Watches for modal boxes while it lives, so that a box never hangs a test: an expected box is
// read and closed; any other box fails the test and is closed too.
class TModalWatch {
public:
    TModalWatch();
    ~TModalWatch();
    TModalWatch(const TModalWatch &) = delete;
    TModalWatch &operator=(const TModalWatch &) = delete;

    // Runs Action and returns the message of the one modal box it opened, or nothing if none did.
    std::optional<AnsiString> TextOfBoxOpenedBy(const std::function<void()> &Action);

    // Called by the backend's watch for each box it has found, read and closed.
    void BoxClosed(const AnsiString &Message);

private:
    bool FExpecting = false;
    int FBoxes = 0;
    AnsiString FMessage;
    struct TBackend; // how the backend finds open boxes
    TBackend *FBackend;
};

} // namespace Driver
