#pragma once

// The operations that a platform provides for the framework's controls. The Qt implementation is
// in qt/; nothing else in the framework knows what a widget is.
#include "Controls.h"

class TEdit;
class TButton;
class TLabel;
class TForm;

namespace Platform {

TWidgetHandlePtr CreateEdit(TEdit &Control);
TWidgetHandlePtr CreateButton(TButton &Control);
TWidgetHandlePtr CreateLabel(TLabel &Control);
TWidgetHandlePtr CreateForm(TForm &Control);

void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent);
void SetBounds(TWidgetHandle &Handle, int Left, int Top, int Width, int Height);
AnsiString GetText(const TWidgetHandle &Handle);
void SetText(TWidgetHandle &Handle, const AnsiString &Text);
void SetFont(TWidgetHandle &Handle, const TFont &Font);
void SetColor(TWidgetHandle &Handle, TColor Color);

// Makes the keyboard focus move through Controls in this order.
void SetTabChain(const std::vector<TWinControl *> &Controls);
void SetTabStop(TWidgetHandle &Handle, bool TabStop);
void SetFocus(TWidgetHandle &Handle);

void SetReadOnly(TWidgetHandle &Handle, bool ReadOnly);
void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box);

void SetIcon(TWidgetHandle &Form, const char *const *Xpm);
void Show(TWidgetHandle &Form);

} // namespace Platform
