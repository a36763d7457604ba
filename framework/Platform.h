#pragma once

// The operations that a platform backend provides for the framework: the controls' half and the
// application's half. qt/ implements them over Qt Widgets, win32/ over the Win32 API; nothing
// else in the framework knows what a widget, a window handle or an event loop is.
#include "Controls.h"
#include "Graphics.h"

#include <functional>

class TEdit;
class TButton;
class TLabel;
class TForm;

namespace Platform {

// ---- The controls' half. Each Create function tells the backend which kind of control it
// makes; the backend keeps that in its handle and never has to find it out again.

// An edit takes text up to EditTextLimit characters, counted in UTF-16 code units because both
// toolkits count so (a character beyond the Basic Multilingual Plane counts twice): far above any
// amount, and short enough that no edit control lays its one line out slowly. Typing or pasting
// beyond it is refused, never cut: the box keeps its text, and once the event is handled the
// backend runs RaiseTextTooLong through RunEventHandler, so that the German message shows in the
// error box. A paste keeps the whole clipboard text, line breaks included. SetText on an edit
// beyond the limit raises that Exception and changes nothing: the program never sets such a text.
constexpr int EditTextLimit = 1000;
TWidgetHandlePtr CreateEdit(TEdit &Control);
// A click on the button, by mouse or keyboard, calls Control.Click() through RunEventHandler.
TWidgetHandlePtr CreateButton(TButton &Control);
TWidgetHandlePtr CreateLabel(TLabel &Control);
// A top-level window. When the user closes it, the backend calls FormClosed(Control).
TWidgetHandlePtr CreateForm(TForm &Control);

void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent);
// A form's outer position and size; a child's place on its parent's client area. Both in
// designed 96-dpi pixels; the backend scales for the screen.
void SetBounds(TWidgetHandle &Handle, int Left, int Top, int Width, int Height);
AnsiString GetText(const TWidgetHandle &Handle);
void SetText(TWidgetHandle &Handle, const AnsiString &Text);
void SetFont(TWidgetHandle &Handle, const TFont &Font);
void SetColor(TWidgetHandle &Handle, TColor Color);

// Makes the keyboard focus move through Controls in this order.
void SetTabChain(const std::vector<TWinControl *> &Controls);
void SetTabStop(TWidgetHandle &Handle, bool TabStop);
void SetFocus(TWidgetHandle &Handle);

void SetReadOnly(TWidgetHandle &Edit, bool ReadOnly);
// Names Box after Label's caption for screen readers.
void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box);

void SetIcon(TWidgetHandle &Form, const TIcon &Icon);
void Show(TWidgetHandle &Form);

// ---- The application's half.

// Connects to the desktop. Raises Exception with a German message when there is no display that
// works; never aborts the process.
void Initialize();
bool IsInitialized();
// Handles events until QuitEventLoop is called.
void RunEventLoop();
void QuitEventLoop();
// Frees what Initialize set up; the forms are gone by then.
void ShutDown();
// The standard error box: modal to Owner (or to nothing), with the error icon, Message and an OK
// button, titled Title. Returns when the user has closed it.
void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner);
// The executable's name without folder or extension.
AnsiString ProgramName();

// ---- Provided by the framework for the backends.

// Runs program code for an event. Whatever it throws is shown by Application and goes no
// further, so that nothing unwinds through the toolkit's frames.
void RunEventHandler(TObject *Sender, const std::function<void()> &Handler) noexcept;
// The user closed Form's window: ends the event loop when it is the main form.
void FormClosed(TForm &Form) noexcept;
// Raises the Exception that refuses an edit's text beyond EditTextLimit.
[[noreturn]] void RaiseTextTooLong();

} // namespace Platform
