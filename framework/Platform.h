#pragma once

// The contract between the framework and a window backend, in its two directions: namespace
// Platform is what a backend provides to the framework (the controls' half and the application's
// half), namespace Framework what the framework provides to a backend. qt/ implements Platform
// over Qt Widgets, win32/ over the Win32 API; nothing else in the framework knows what a widget,
// a window handle or an event loop is. What a backend brings besides these functions (its handle
// and deleter, its test driver, its leftover check, its fuzz side and its CMake folders) and which
// conformance test holds each rule below: framework/Backends.md.
#include "Controls.h"
#include "Graphics.h"

#include <functional>

class TEdit;
class TButton;
class TLabel;
class TForm;

namespace Platform {

// Every rule below holds on every backend; tests/conformance/ checks each one on the real widget
// or window. Places, sizes and font heights are in designed 96-dpi pixels, which the backend
// scales for the screen's density (on Win32 from 120 to 192 dpi as at 96), and again for the
// new density when a form moves to a monitor of another, its controls' fonts included; colours
// and font heights mean what Graphics.h says.

// ---- Errors, on every backend. A function below either does what it says or raises an Exception
// with a German message: no failed toolkit or Windows call is used unchecked, and nothing that a
// failed call was to make (a font, a brush, an icon, a window) is kept or cached, so that the next
// call tries again. A function that only one kind of control has (SetReadOnly: an edit; SetBuddy
// and FitCaption: a label; SetIcon: a form) raises „Diese Eigenschaft gibt es für „Name“ nicht.“ for a control of
// another kind, before it changes anything (TControlOfKind::RequireKind). What fails while the
// toolkit delivers an event (a paste, a change of density) goes through RunEventHandler to the
// error box, never through the toolkit's frames.
// On Win32 the failure of a Windows call raises EWin32Error (framework/win32/Win32Error.h), whose
// message names what Windows refused and adds its error code and Windows' text for it:
// „Windows hat die Schrift nicht angelegt (Fehler 8: …).“ These calls raise so: registering the
// window class and the common controls (Initialize), GetMessage (RunEventLoop), making a window,
// linking it to its control (its user data; a form's, its extra bytes) and putting the backend's
// window procedure in front of a standard control's (any function that makes a control's window),
// SetParent, SetWindowText (SetText), CreateFontIndirect (SetFont, SetParent, and any function that
// makes a window), CreateSolidBrush (SetColor), CreateIconFromResourceEx (SetIcon), and for a paste
// OpenClipboard and GlobalLock. Not checked, because a failure there leaves a window only where or
// as it was and nothing goes on from it: moving, showing, focusing or redrawing a window, changing
// its styles, measuring a caption; nor where a fallback stands in: the system's message font, the
// program's name, the regional settings (runtime/win32/); nor the error box, which is the end of
// every error. Qt's calls report no failure, except that the display cannot be opened (Initialize).

// ---- The order of calls. Nothing comes while statics are made. Initialize comes first, once;
// before it the framework calls only IsInitialized, and ProgramName for the line that reports a
// start that failed (Initialize's own failure included), so ProgramName needs no desktop. Then
// Create* for each control (CreateForm before the controls on it), and after a Create, in any
// order and any number of times, before and after its form's first Show: SetParent, SetBounds,
// SetText, GetText, SetFont, SetColor, SetTabChain (after each change of a parent's children or
// their tab order), SetTabStop, SetFocus, SetReadOnly, SetBuddy, FitCaption, SetIcon; a backend assumes no
// order among them (a control may be placed, given a text or a font before it has a parent). Show
// of the main form, then RunEventLoop, which returns once QuitEventLoop was called; from inside the
// loop the backend calls the Framework functions below, and the program's handlers call the
// setters again. A handle is freed (TWidgetHandleDeleter, Controls.h) once the controls it holds
// are freed or taken off it, so a form's handle is freed after its controls'. ShutDown comes last,
// once every form is gone; nothing follows it. ShowErrorBox comes at any time after Initialize,
// also from inside an event handler.
// While ShowErrorBox waits for the user, the backend goes on delivering events: painting, a move
// to a monitor of another density, and whatever was posted before (a refused text's message, a
// test driver's idle action). Its owner form takes no input, so none of its controls' handlers
// run from the user; whether another form does is the toolkit's (Win32: yes, Qt: no), and the
// framework counts on neither. So RunEventHandler, FormClosed and ShowErrorBox itself (a second
// box over the first) may run inside it, and every function here must work when called so.
// Which of the functions may raise, and what, is the error policy above; TWidgetHandleDeleter
// never raises, because it runs in the controls' destructors.

// ---- The controls' half. Each Create function tells the backend which kind of control it
// makes; the backend keeps that in its handle (TControlOfKind) and never has to find it out
// again. The framework creates controls only after Initialize (Framework::CreateHandle).

// An edit takes text up to EditTextLimit characters, counted in UTF-16 code units because both
// toolkits count so (a character beyond the Basic Multilingual Plane counts twice): far above any
// amount, and short enough that no edit control lays its one line out slowly. Typing or pasting
// beyond it is refused, never cut: the box keeps its text, and once the event is handled the
// backend runs Framework::RaiseTextTooLong through Framework::RunEventHandler, so that the German
// message shows in the error box. A paste keeps the whole clipboard text, line breaks included.
// SetText on an edit beyond the limit raises that Exception and changes nothing: the program
// never sets such a text.
// The numeric keypad's decimal key types Framework::KeypadDecimalText() at the caret, whatever
// the keyboard layout puts on that key (a point or a comma) and however many bytes the text has,
// as spreadsheets do; in a read-only box it types nothing.
constexpr int EditTextLimit = 1000;
TWidgetHandlePtr CreateEdit(TEdit &Control);
// A click on the button, by mouse or keyboard, calls Control.Click() through
// Framework::RunEventHandler.
// Space and Enter (the main one and the keypad's) click only the button that has the focus:
// no button is a default button, so Enter in an edit box clicks nothing.
TWidgetHandlePtr CreateButton(TButton &Control);
// A label's caption is plain text: no mnemonic, an ampersand shows as an ampersand. It starts at
// the label's top-left corner, however much taller or wider than the text the label is.
TWidgetHandlePtr CreateLabel(TLabel &Control);
// A top-level window. When the user closes it, the backend hides the window, which stays until the
// form is freed, so that Show shows the same form again with its controls, and calls
// Framework::FormClosed(Control).
TWidgetHandlePtr CreateForm(TForm &Control);

// A control on a parent is shown with it; a control without a parent is hidden.
void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent);
// A child's place and size on its parent's client area. The control's Left(), Top(), Width() and
// Height() hold them from the call on, until the next SetBounds: a backend that applies them
// later (at Show, at a new density) reads them there and keeps no copy.
// The one sizing rule of a form (TForm points here), on every backend: its Left and Top are the
// outer top-left corner of its frame, its Width and Height the outer size, frame included, wherever
// the desktop lets a program size the frame (not a frame that a Wayland compositor draws itself,
// nor the window manager's under Wine, which stands in for Windows' own). Where the frame is known
// only once the window is on the screen (a window manager on X), the backend gives the client area
// its size then. It applies the bounds once for each SetBounds: a size the user gives the window
// afterwards stays, also when the window is shown again. When they are applied, the client area
// reaches at least to every control's right and bottom edge, so that a frame larger than the
// designer's (a tall title bar) cuts none of them off: the frame then grows beyond Width and
// Height, from its corner.
void SetBounds(TWidgetHandle &Handle, int Left, int Top, int Width, int Height);
// A label never ends smaller than its caption in its font: it keeps its place and grows from its
// bounds to fit the caption's ink as painted, which may reach beyond the text's advance (the
// overhang of a slanted or a hooked glyph), so that its end is not cut off. When to fit is the
// framework's: it calls FitCaption after each SetText, SetBounds and SetFont of a label
// (TLabel::FitCaption), so a backend fits a label nowhere else, except after a change that only it
// knows of (a new density); for a label whose window waits to be made, the making fits it.
void FitCaption(TWidgetHandle &Label);
AnsiString GetText(const TWidgetHandle &Handle);
// An edit box's caret goes to the start of the new text, with nothing selected, so that a long
// amount shows its first digits.
void SetText(TWidgetHandle &Handle, const AnsiString &Text);
// The control's text is drawn in Font; Bold and Italic are used as given, never added. A face that
// the system has only in a few bitmap sizes may be drawn in the scalable face that stands in for it
// there, so that text grows with the screen's density as the window does. A label's and an edit
// box's text is painted in Font.Color, a colour of red, green and blue exactly as given; a button's
// text keeps the desktop's colour whatever its font's (a Windows push button has no other). Which
// font a control is drawn in is the framework's (TControl::DrawnFont: its own, else its parent's),
// and it calls SetFont after each SetParent and for each control whose font that changes, its own
// or a parent's, so a backend draws each control in the font it was given and works out no
// inheritance of its own. A form paints no text.
void SetFont(TWidgetHandle &Handle, const TFont &Font);
// The colour a form, a label or an edit box fills its background with.
void SetColor(TWidgetHandle &Handle, TColor Color);

// Makes the keyboard focus move through Controls in this order.
void SetTabChain(const std::vector<TWinControl *> &Controls);
// Tab passes over a control without a tab stop, but a click into it still gives it the focus.
void SetTabStop(TWidgetHandle &Handle, bool TabStop);
void SetFocus(TWidgetHandle &Handle);

// A read-only box takes the focus, by Tab and by a click, and lets the user select its text and
// copy it to the clipboard; no typed key, the deleting ones and the keypad's decimal key
// included, changes it. A paste into it, by Ctrl+V,
// Shift+Insert or its context menu (on Win32 also the WM_PASTE that other programs send), changes
// nothing and brings no message.
void SetReadOnly(TWidgetHandle &Edit, bool ReadOnly);
// Names Box after Label's caption for screen readers, whatever order the two were created or
// put in the tab chain in. Win32's screen readers (MSAA) take a box's name from the static text
// right before it among its parent's windows, so the backend keeps the label there; Qt names a
// box after the label whose buddy it is.
void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box);

void SetIcon(TWidgetHandle &Form, const TIcon &Icon);
// Shows the form and makes it the active window. The framework then gives the focus to the first
// control in tab order that has a tab stop (TForm::Show); the backend chooses none itself. A form
// that becomes active again gives the focus back to the control that had it when it was
// deactivated.
void Show(TWidgetHandle &Form);

// ---- The application's half.

// Connects to the desktop. Raises Exception with a German message when there is no display that
// works; never aborts the process.
void Initialize();
bool IsInitialized();
// Handles events until QuitEventLoop is called, also when it was called from inside an event.
void RunEventLoop();
void QuitEventLoop();
// Frees what Initialize set up; the forms are gone by then.
void ShutDown();
// The standard error box: modal to Owner (or to nothing), with the error icon, Message and an OK
// button, titled Title. Returns when the user has closed it. Message is laid out as one
// left-to-right paragraph, whatever letter it starts with: right-to-left text in it reads right to
// left in its place, and the sentence around keeps its order. The box's frame has a close button
// and neither minimise nor maximise, so that it is never lost while its form waits for it: the
// backend asks the window manager for that frame, and draws the title bar itself where the toolkit
// would draw one with every button (Qt on Wayland). It stands over the middle of Owner, within the
// screen, wherever the desktop lets a program place its windows (a Wayland compositor does not).
void ShowErrorBox(const AnsiString &Title, const AnsiString &Message, TWidgetHandle *Owner);
// The executable's name without folder or extension. Besides IsInitialized, the one function
// that may come before Initialize, and after a failed one: it needs no desktop.
AnsiString ProgramName();

} // namespace Platform

namespace Framework {

// ---- Provided by the framework to a backend: RunEventHandler and FormClosed for what its event
// loop delivers, RaiseTextTooLong there and in SetText, KeypadDecimalText for an edit's key.

// Runs program code for an event. Whatever it throws is shown by Application and goes no
// further, so that nothing unwinds through the toolkit's frames.
void RunEventHandler(TObject *Sender, const std::function<void()> &Handler) noexcept;
// The user closed Form's window: ends the event loop when it is the main form.
void FormClosed(TForm &Form) noexcept;
// Raises the Exception that refuses an edit's text beyond Platform::EditTextLimit.
[[noreturn]] void RaiseTextTooLong();
// What the numeric keypad's decimal key types into an edit box: the decimal separator of the
// regional settings (FormatSettings), which the program reads numbers in, as spreadsheets do.
AnsiString KeypadDecimalText();

// ---- The framework's own guard of the order of calls; a backend never calls these.

// Nothing works before Initialize: raises Exception with the one German message unless it has
// run. The framework checks before creating a control and before running the event loop, so
// that no backend sees a call before Initialize.
void RequireInitialized();
// Creates Control's handle with Create, once Initialize has run.
template <typename T>
TWidgetHandlePtr CreateHandle(TWidgetHandlePtr (*Create)(T &), T &Control)
{
    RequireInitialized();
    return Create(Control);
}

} // namespace Framework
