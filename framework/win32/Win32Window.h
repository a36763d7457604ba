#pragma once

// What the Win32 backend's files share: the form window class, the place where controls wait
// for a parent, density scaling, and applying a control's designed layout, font and colours.
#include "Win32Handle.h"

#include <functional>

// ---- Windows of the backend (FormWindow.cpp)

// Registers the one window class for forms. False when Windows refuses.
bool RegisterFormClass();
bool IsFormClassRegistered();
// Destroys the waiting window and unregisters the form class.
void DestroyBackendWindows();
bool IsFormWindow(HWND Window);
HWND CreateFormWindow(TWidgetHandle &Handle);
// Creates the child window of the standard class and styles in Handle, visible on Parent, or hidden
// on the waiting window when Parent is null, and lets the backend see its messages.
HWND CreateChildWindow(TWidgetHandle &Handle, HWND Parent);
// The hidden window on which controls without a parent wait, made on first use; null when
// Windows refuses it.
HWND WaitingWindow();
// Whether Window is the waiting window; never makes it.
bool IsWaitingWindow(HWND Window);
// Lets the form that Message is for do its keyboard navigation (Tab, Enter, Space), otherwise
// dispatches it: the one path of every message, in the event loop and in tests.
void DispatchThroughForms(MSG &Message);

// ---- Density (Dpi.cpp)

// The dots per inch of the monitor that Window is on (its top-level window's, for a child).
int DpiOf(HWND Window);
inline int FromDesign(int Value, int Dpi) { return MulDiv(Value, Dpi, 96); }
inline int ToDesign(int Value, int Dpi) { return MulDiv(Value, 96, Dpi); }

// ---- Layout and looks (Appearance.cpp)

void ApplyBounds(TWidgetHandle &Handle);
// Applies the bounds now if the window's form is on the screen, otherwise when it is shown.
void UpdateBounds(TWidgetHandle &Handle);
// What waited for the form's Show: the bounds of Handle and of the controls on it.
void ApplyPendingLayout(TWidgetHandle &Handle);
// Creates the control's font for its density from its own or its parent's description, and
// passes it on to the children that have no font of their own.
void ApplyFont(TWidgetHandle &Handle);
// The font that paints Handle's text: its own, or else its parent's.
TFont EffectiveFont(const TWidgetHandle &Handle);
// The font of Description, made on first use and shared by every control that shows it.
HFONT SharedFont(const LOGFONTW &Description);
// Frees the shared fonts once no window shows them any more, at shut-down.
void FreeSharedFonts();
COLORREF ColorRefOf(TColor Color);
HBRUSH BrushOf(const TWidgetHandle &Handle);
void ForEachChild(HWND Parent, const std::function<void(TWidgetHandle &)> &Action);
