#pragma once

// The face that a control's text is drawn in for the face a form describes.
#include <string>

// "MS Sans Serif" is a face of bitmaps in a few fixed sizes: text in it grows in coarse steps on
// Windows and not at all above 150 % under Wine, whose largest is 20 pixels high. It is drawn in
// "MS Shell Dlg" instead, the dialog face that the FontSubstitutes key of Windows maps to its
// TrueType successor ("Microsoft Sans Serif" on Western systems) and that of Wine to Tahoma.
// Every other face is drawn as named. A fixed name costs nothing at start-up: no font is
// enumerated or tried.
std::wstring ScalableFace(const std::wstring &Face);
