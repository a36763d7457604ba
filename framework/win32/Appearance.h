#pragma once

// A control's designed layout, font and colours, applied to its window.
#include "Win32Handle.h"

#include <functional>
#include <string>

void ApplyBounds(TWidgetHandle &Handle);
// Applies the bounds now if the window's form is on the screen, otherwise when it is shown.
void UpdateBounds(TWidgetHandle &Handle);
// Fits a label from its designed size to its caption now if its form is on the screen, otherwise
// when it is shown.
void UpdateCaptionFit(TWidgetHandle &Handle);
// What waited for the form's Show: the bounds of Handle and, with ControlsToo, of the controls on
// it (not needed for controls whose windows were just made, at their place).
void ApplyPendingLayout(TWidgetHandle &Handle, bool ControlsToo);
// Grows a form whose client area does not reach its controls' right and bottom edges by what is
// missing, so that a frame taller than the designer's cuts none of them off.
void HoldControls(TWidgetHandle &Form);
// Gives the control the shared font for its density from its own or its parent's description,
// and passes it on to the children that have no font of their own.
void ApplyFont(TWidgetHandle &Handle);
// The font that paints Handle's text: its own, or else its parent's (Parent, for a window that is
// about to be made on it).
TFont EffectiveFont(const TWidgetHandle &Handle);
TFont EffectiveFont(const TWidgetHandle &Handle, const TWidgetHandle *Parent);
// The shared font that paints Handle's text on Parent at the density Dpi.
HFONT FontFor(const TWidgetHandle &Handle, const TWidgetHandle *Parent, int Dpi);
// The size Label needs to show all of Text's ink in Font, at least Width by Height; sets how far
// right of its corner the text must be painted for the ink that reaches left of it.
SIZE CaptionFit(TWidgetHandle &Label, HFONT Font, const std::wstring &Text, int Width, int Height);
// Gives the control's window Font, one of the shared fonts, redrawing it if it is on the screen.
void GiveFont(TWidgetHandle &Handle, HFONT Font);
// Whether Window's form is on the screen; false for a window not made.
bool IsOnScreen(HWND Window);
COLORREF ColorRefOf(TColor Color);
HBRUSH BrushOf(const TWidgetHandle &Handle);
void ForEachChild(HWND Parent, const std::function<void(TWidgetHandle &)> &Action);
