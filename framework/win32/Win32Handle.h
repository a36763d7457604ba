#pragma once

// The Win32 side of a control, for the framework's Win32 code and for tests that drive real windows.
#include "framework/ControlOfKind.h"

#include "Win32Owned.h"

#include <string>
#include <vector>

// The control this window shows, with its kind (TControlOfKind), and what the window needs.
struct TWidgetHandle : TControlOfKind {
    using TControlOfKind::TControlOfKind;

    HWND Window = nullptr; // null until the window is made, and once Windows has destroyed it
    // A control: the window procedure of its standard class, to which the backend's passes on.
    WNDPROC StandardProcedure = nullptr;
    // A window is made when it is first needed: a form's and its controls' at the form's Show, in
    // one pass; a control's right away on a parent that is on the screen or has its controls'
    // windows already; any of them earlier when something needs it (a control without a parent
    // then hidden on the waiting window). Each is made at its place, with its text, styles and
    // z-order, and nothing is moved or set again. Until then its class, styles and text wait here.
    const wchar_t *ClassName = nullptr; // null once the window is made
    DWORD Style = 0, ExStyle = 0;
    std::wstring Text;
    TWidgetHandle *WaitingParent = nullptr; // the parent whose window this one's waits for
    // A parent: the controls waiting for their windows on it, in the z-order they will have.
    std::vector<TWidgetHandle *> WaitingChildren;
    int CaptionIndent = 0; // a label: its caption's ink reaches this many pixels left of the text's origin
    // One of the shared fonts (SharedFont), made from the control's DrawnFont for its density.
    HFONT Font = nullptr;
    TOwnedBrush OwnBrush; // for the control's Color, only when that is not a system colour
    TOwnedIcon SmallIcon, BigIcon;
    // A label and the box it names point at each other.
    TWidgetHandle *Buddy = nullptr;
    // A form: the child that had the focus last, which each control notes as it gets the focus.
    HWND FocusedChild = nullptr;
    // A form: the density of the monitor it was last moved to, as WM_DPICHANGED gave it; 0 before.
    int Dpi = 0;
    // A form given bounds whose client area has not yet been made to hold its controls: done once
    // for each SetBounds, once the controls are in their places, so that a later size is the user's.
    bool HoldPending = false;
};

// Makes Window lead to Handle, and Handle to Window: a form's window keeps Handle in its extra
// bytes, a control's in its user data; false, with nothing changed, when Windows refuses
// (GetLastError says why).
bool AttachHandle(HWND Window, TWidgetHandle &Handle);
// Window is being destroyed: it no longer leads to Handle, and Handle has no window.
void DetachHandle(TWidgetHandle &Handle);
// The handle of one of the framework's windows (a form's, or a control's whose messages the
// backend hears), or nullptr for any other window.
TWidgetHandle *HandleOf(HWND Window);
// The handle of a control's window that the backend hears, for its own window procedure: that it
// runs says the window is one of the framework's.
TWidgetHandle &HeardControlHandle(HWND Control);
// The framework control shown by one of its windows, or nullptr.
TControl *ControlOf(HWND Window);
// The parent of a control: the one its window is on, or the one whose window it waits for.
TWidgetHandle *ParentOf(const TWidgetHandle &Handle);

// The control's window, made now if it waits (with its parent's other controls).
HWND EnsureWindow(TWidgetHandle &Handle);
