// The window procedure of forms and the additions to the standard EDIT and BUTTON controls.
#include "Clipboard.h"
#include "Win32Window.h"
#include "runtime/win32/WideText.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"
#include "runtime/FormatSettings.h"

#include <commctrl.h>

#include <optional>
#include <string>

namespace {

const wchar_t FormClassName[] = L"TForm";
// The window property that leads from a window to its handle; a property, unlike the user data,
// cannot clash with what a standard control keeps.
const wchar_t HandleProperty[] = L"TWidgetHandle";

ATOM FormClass = 0;
HWND Waiting = nullptr;
UINT NextControlId = 100; // above IDOK and IDCANCEL, which the dialog keys send

void Forget(TWidgetHandle &Handle)
{
    RemovePropW(Handle.Window, HandleProperty);
    Handle.Window = nullptr;
}

void Click(TButton &Button)
{
    Platform::RunEventHandler(&Button, [&Button] { Button.Click(); });
}

void RestoreFocus(TWidgetHandle &Form)
{
    HWND Target = Form.FocusedChild;
    if (!Target || !IsWindow(Target) || !IsChild(Form.Window, Target) || !IsWindowVisible(Target))
        Target = GetNextDlgTabItem(Form.Window, nullptr, FALSE);
    if (Target)
        SetFocus(Target);
}

// The density of the form's monitor changed: take the size Windows suggests and lay out and
// letter the controls for the new density.
void Rescale(TWidgetHandle &Form, const RECT &Suggested)
{
    SetWindowPos(Form.Window, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                 Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ForEachChild(Form.Window, [](TWidgetHandle &Child) {
        ApplyBounds(Child);
        ApplyFont(Child);
    });
}

bool CtrlOnly() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0; }
bool ShiftOnly() { return GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

// Posted to an edit box whose text would have grown beyond the limit: the message shows once the
// key or the paste has been handled.
constexpr UINT TextRefusedMessage = WM_APP + 1;

void RefuseLongText(HWND Edit) { PostMessageW(Edit, TextRefusedMessage, 0, 0); }

// The clipboard's text, or nothing when it holds none or another program has it open.
std::optional<std::wstring> ClipboardText(HWND Window)
{
    const TOpenClipboard Clipboard(Window);
    return Clipboard.IsOpen() ? Clipboard.Text() : std::nullopt;
}

// A paste into an edit box: the whole clipboard text replaces the selection, where the
// single-line EDIT would keep only its first line, so that a number copied with line breaks
// around it arrives. A paste that would take the box beyond the limit is refused whole.
void Paste(HWND Edit)
{
    if (GetWindowLongPtrW(Edit, GWL_STYLE) & ES_READONLY)
        return;
    const std::optional<std::wstring> Text = ClipboardText(Edit);
    if (!Text)
        return;
    DWORD Start = 0, End = 0;
    SendMessageW(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
    const std::size_t Kept = static_cast<std::size_t>(GetWindowTextLengthW(Edit)) - (End - Start);
    if (Kept + Text->size() > static_cast<std::size_t>(Platform::EditTextLimit)) {
        RefuseLongText(Edit);
        return;
    }
    SendMessageW(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Text->c_str()));
}

// The edit box whose next character comes from the numeric keypad's decimal key. That key types
// the user's decimal separator, whatever the keyboard layout's character for it is, as
// spreadsheets do; its key-down marks the box and the character that follows is replaced.
HWND KeypadDecimalIn = nullptr;

void NoteKeyDown(HWND Edit, WPARAM Key)
{
    const bool Plain = GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
    KeypadDecimalIn = Key == VK_DECIMAL && Plain ? Edit : nullptr;
}

// True when Edit's character was the keypad's decimal key and the separator was typed instead.
bool TypeKeypadDecimal(HWND Edit)
{
    if (Edit != KeypadDecimalIn)
        return false;
    KeypadDecimalIn = nullptr;
    if (GetWindowLongPtrW(Edit, GWL_STYLE) & ES_READONLY)
        return false; // EM_REPLACESEL would change a read-only box
    const std::wstring Separator = ToWide(FormatSettings.DecimalSeparator);
    SendMessageW(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Separator.c_str())); // undoable
    return true;
}

bool HandleFormMessage(TWidgetHandle &Form, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT &Result)
{
    Result = 0;
    switch (Message) {
    case WM_ERASEBKGND: {
        RECT Client{};
        GetClientRect(Form.Window, &Client);
        FillRect(reinterpret_cast<HDC>(WParam), &Client, BrushOf(Form));
        Result = 1;
        return true;
    }
    case WM_CTLCOLORSTATIC: // labels, and read-only boxes
    case WM_CTLCOLOREDIT: {
        const TWidgetHandle *Child = HandleOf(reinterpret_cast<HWND>(LParam));
        if (!Child)
            return false;
        const HDC Context = reinterpret_cast<HDC>(WParam);
        SetTextColor(Context, ColorRefOf(EffectiveFont(*Child).Color));
        SetBkColor(Context, ColorRefOf(Child->Color));
        Result = reinterpret_cast<LRESULT>(BrushOf(*Child));
        return true;
    }
    case WM_COMMAND: {
        if (LParam != 0) {
            TWidgetHandle *Child = HandleOf(reinterpret_cast<HWND>(LParam));
            if (Child && Child->Is<TButton>() && HIWORD(WParam) == BN_CLICKED)
                Click(Child->As<TButton>());
            // A key typed into a full box: the EDIT has refused it.
            if (Child && Child->Is<TEdit>() && HIWORD(WParam) == EN_MAXTEXT)
                RefuseLongText(Child->Window);
        } else if (LOWORD(WParam) == IDOK) {
            // Enter: the form has no default button, so only a focused button clicks.
            HWND Focus = GetFocus();
            TWidgetHandle *Focused = IsChild(Form.Window, Focus) ? HandleOf(Focus) : nullptr;
            if (Focused && Focused->Is<TButton>())
                Click(Focused->As<TButton>());
        }
        return true;
    }
    case WM_ACTIVATE:
        if (LOWORD(WParam) == WA_INACTIVE) {
            HWND Focus = GetFocus();
            if (Focus && IsChild(Form.Window, Focus))
                Form.FocusedChild = Focus;
            return true;
        }
        if (HIWORD(WParam) != 0)
            return false; // minimised: the frame keeps the focus
        RestoreFocus(Form);
        return true;
    case WM_SETFOCUS:
        RestoreFocus(Form);
        return true;
    case WM_CLOSE:
        // The window stays until its form is freed; closing hides it and tells the framework.
        ShowWindow(Form.Window, SW_HIDE);
        Platform::FormClosed(Form.As<TForm>());
        return true;
    case WM_DPICHANGED:
        Rescale(Form, *reinterpret_cast<const RECT *>(LParam));
        return true;
    case WM_NCDESTROY:
        Forget(Form);
        return false;
    default:
        return false;
    }
}

LRESULT CALLBACK FormProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
{
    if (Message == WM_NCCREATE) {
        auto *Handle = static_cast<TWidgetHandle *>(reinterpret_cast<CREATESTRUCTW *>(LParam)->lpCreateParams);
        Handle->Window = Window;
        SetPropW(Window, HandleProperty, Handle);
    }
    LRESULT Result = 0;
    if (TWidgetHandle *Handle = HandleOf(Window); Handle && HandleFormMessage(*Handle, Message, WParam, LParam, Result))
        return Result;
    return DefWindowProcW(Window, Message, WParam, LParam);
}

// What the standard controls lack: Ctrl+A selects all in an edit box, without the beep that
// its control character would make, and the keypad's decimal key types the decimal separator; a
// paste keeps the whole text; a text beyond the limit is refused with a message.
LRESULT CALLBACK ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                  DWORD_PTR Data) noexcept
{
    auto &Handle = *reinterpret_cast<TWidgetHandle *>(Data);
    switch (Message) {
    case WM_KEYDOWN:
        if (Handle.Is<TEdit>())
            NoteKeyDown(Window, WParam);
        if (Handle.Is<TEdit>() && WParam == 'A' && CtrlOnly()) {
            SendMessageW(Window, EM_SETSEL, 0, -1);
            return 0;
        }
        if (Handle.Is<TEdit>() && WParam == VK_INSERT && ShiftOnly()) { // the EDIT pastes without WM_PASTE
            Paste(Window);
            return 0;
        }
        break;
    case WM_PASTE: // Ctrl+V and the context menu
        if (Handle.Is<TEdit>()) {
            Paste(Window);
            return 0;
        }
        break;
    case TextRefusedMessage:
        if (Handle.Is<TEdit>())
            Platform::RunEventHandler(&Handle.As<TEdit>(), Platform::RaiseTextTooLong);
        return 0;
    case WM_CHAR:
        if (Handle.Is<TEdit>() && (WParam == 0x01 || TypeKeypadDecimal(Window))) // 0x01: Ctrl+A
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(Window, ControlProcedure, 0);
        Forget(Handle);
        break;
    default:
        break;
    }
    return DefSubclassProc(Window, Message, WParam, LParam);
}

} // namespace

TWidgetHandle *HandleOf(HWND Window)
{
    return Window ? static_cast<TWidgetHandle *>(GetPropW(Window, HandleProperty)) : nullptr;
}

TControl *ControlOf(HWND Window)
{
    const TWidgetHandle *Handle = HandleOf(Window);
    return Handle ? &Handle->Control() : nullptr;
}

bool RegisterFormClass()
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = FormProcedure;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = FormClassName;
    FormClass = RegisterClassExW(&Class);
    return FormClass != 0;
}

bool IsFormClassRegistered() { return FormClass != 0; }

void DestroyBackendWindows()
{
    if (Waiting)
        DestroyWindow(Waiting);
    Waiting = nullptr;
    if (FormClass)
        UnregisterClassW(FormClassName, GetModuleHandleW(nullptr));
    FormClass = 0;
}

bool IsFormWindow(HWND Window)
{
    return FormClass != 0 && GetClassLongPtrW(Window, GCW_ATOM) == FormClass;
}

HWND WaitingWindow()
{
    // Made when a control first needs it: controls that get their parent right away, as the
    // form reader's do, never wait on it, and the program starts without making it.
    if (!Waiting && FormClass)
        Waiting = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return Waiting;
}

bool IsWaitingWindow(HWND Window) { return Window && Window == Waiting; }

HWND CreateFormWindow(TWidgetHandle &Handle)
{
    return CreateWindowExW(0, FormClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), &Handle);
}

HWND CreateChildWindow(TWidgetHandle &Handle, HWND Parent)
{
    const DWORD Style = WS_CHILD | Handle.Style | (Parent ? WS_VISIBLE : 0);
    HWND Window = CreateWindowExW(Handle.ExStyle, Handle.ClassName, L"", Style, 0, 0, 0, 0, Parent ? Parent : WaitingWindow(),
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(NextControlId++)),
                                  GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        return nullptr;
    Handle.Window = Window;
    Handle.ClassName = nullptr;
    SetPropW(Window, HandleProperty, &Handle);
    SetWindowSubclass(Window, ControlProcedure, 0, reinterpret_cast<DWORD_PTR>(&Handle));
    return Window;
}

void DispatchThroughForms(MSG &Message)
{
    HWND Root = Message.hwnd ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
    if (Root && IsFormWindow(Root) && IsDialogMessageW(Root, &Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}
