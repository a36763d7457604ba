#pragma once

// The Win32 side of a control, for the framework's Win32 code and for tests that drive real windows.
#include "framework/ControlOfKind.h"

#include "Win32Owned.h"

#include <optional>

// The control this window shows, with its kind (TControlOfKind), and what the window needs.
struct TWidgetHandle : TControlOfKind {
    using TControlOfKind::TControlOfKind;

    HWND Window = nullptr; // null until the window is made, and once Windows has destroyed it
    // A control's window is made when the control first gets a parent, right on it, or earlier
    // on the waiting window when something needs it; until then its class and styles wait here.
    const wchar_t *ClassName = nullptr; // null once the window is made
    DWORD Style = 0, ExStyle = 0;

    // The designed place and size in 96-dpi pixels, applied again when the density changes.
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // Set while the form is hidden: the place and size wait for the form's Show, so that the
    // reader's one-by-one Left, Top, Width and Height cost one move instead of four.
    bool LayoutPending = false;
    bool FitPending = false;      // a label whose caption waits for the form's Show to be fitted to its font
    std::optional<TFont> OwnFont; // set on this control; without it the parent's font applies
    HFONT Font = nullptr;         // one of the shared fonts (SharedFont), not this control's own
    TColor Color = clBtnFace;
    TOwnedBrush OwnBrush; // only for a colour that is not a system colour
    TOwnedIcon SmallIcon, BigIcon;
    // A label and the box it names point at each other.
    TWidgetHandle *Buddy = nullptr;
    // A form: the child that had the focus when the form was last deactivated.
    HWND FocusedChild = nullptr;
};

// Makes Window lead to Handle, and Handle to Window.
void AttachHandle(HWND Window, TWidgetHandle &Handle);
// Window is being destroyed: it no longer leads to Handle, and Handle has no window.
void DetachHandle(TWidgetHandle &Handle);
// The handle of one of the framework's windows, or nullptr for any other window.
TWidgetHandle *HandleOf(HWND Window);
// The framework control shown by one of its windows, or nullptr.
TControl *ControlOf(HWND Window);

inline HWND WindowOf(const TControl &Control) { return Control.Handle().Window; }
