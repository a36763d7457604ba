#pragma once

// A control's designed layout, font and colours, applied to its window.
#include "Win32Handle.h"

#include <functional>
#include <string>

// Moves a window to its designed place and size for its density; nothing for a window not made
// yet, which is made at its place. Most windows are made at their form's Show, so a window made
// earlier is the one that is moved.
void PlaceWindow(TWidgetHandle &Handle);
// Fits a label from its designed size to its caption; nothing for another control, nor for a
// window not made yet, which is fitted when it is.
void FitLabel(TWidgetHandle &Handle);
// Grows a form whose client area does not reach its controls' right and bottom edges by what is
// missing, so that a frame taller than the designer's cuts none of them off.
void HoldControls(TWidgetHandle &Form);
// Gives a made control's window the shared font of Font for its density.
void ApplyFont(TWidgetHandle &Handle, const TFont &Font);
// The shared font that paints Handle's text at the density Dpi: of the font the framework draws
// it in (TControl::DrawnFont), which is already its new parent's for a window about to be made.
HFONT FontFor(const TWidgetHandle &Handle, int Dpi);
// The size Label needs to show all of Text's ink in Font, at least Width by Height; sets how far
// right of its corner the text must be painted for the ink that reaches left of it.
SIZE CaptionFit(TWidgetHandle &Label, HFONT Font, const std::wstring &Text, int Width, int Height);
// Gives the control's window Font, one of the shared fonts, redrawing it if its form is shown.
void GiveFont(TWidgetHandle &Handle, HFONT Font);
// Whether the form that Window is (or is on) is shown; false for a window not made. It says
// nothing of whether Window itself is visible there.
bool IsFormShown(HWND Window);
COLORREF ColorRefOf(TColor Color);
HBRUSH BrushOf(const TWidgetHandle &Handle);
void ForEachChild(HWND Parent, const std::function<void(TWidgetHandle &)> &Action);
