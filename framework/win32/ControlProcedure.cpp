#include "ControlProcedure.h"

#include "CaptionInk.h"
#include "Clipboard.h"
#include "FormClass.h"

#include "framework/Platform.h"
#include "framework/StdCtrls.h"
#include "runtime/win32/WideText.h"

#include <optional>
#include <string>

namespace {

// Posted to an edit box whose text would have grown beyond the limit.
constexpr UINT TextRefusedMessage = WM_APP + 1;

bool CtrlOnly() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0; }
bool ShiftOnly() { return GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

// A paste into an edit box: the whole clipboard text replaces the selection, where the
// single-line EDIT would keep only its first line, so that a number copied with line breaks
// around it arrives. A paste that would take the box beyond the limit is refused whole. A clipboard
// that another program holds raises EWin32Error, so that the paste does not fail unseen.
void Paste(HWND Edit)
{
    if (GetWindowLongPtrW(Edit, GWL_STYLE) & ES_READONLY)
        return;
    const std::optional<std::wstring> Text = TOpenClipboard(Edit).Text();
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
    const std::wstring Separator = ToWide(Framework::KeypadDecimalText());
    SendMessageW(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Separator.c_str())); // undoable
    return true;
}

// A key pressed in an edit box; true when it is handled here.
// Runs a paste as an event of Handle's box, so that its error shows in the error box.
void PasteInto(TWidgetHandle &Handle)
{
    Framework::RunEventHandler(&Handle.As<TEdit>(), [&Handle] { Paste(Handle.Window); });
}

bool EditKeyDown(TWidgetHandle &Handle, WPARAM Key)
{
    NoteKeyDown(Handle.Window, Key);
    if (Key == 'A' && CtrlOnly()) {
        SendMessageW(Handle.Window, EM_SETSEL, 0, -1);
        return true;
    }
    if (Key == VK_INSERT && ShiftOnly()) { // the EDIT pastes without WM_PASTE
        PasteInto(Handle);
        return true;
    }
    return false;
}

} // namespace

void RefuseLongText(HWND Edit) { PostMessageW(Edit, TextRefusedMessage, 0, 0); }

bool HearControl(HWND Window, TWidgetHandle &Handle)
{
    // A window always has a procedure, so no previous one is the failure.
    const LONG_PTR Standard = SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProcedure));
    if (Standard == 0)
        return false;
    Handle.StandardProcedure = reinterpret_cast<WNDPROC>(Standard);
    return true;
}

bool IsHeardControl(HWND Window)
{
    return GetWindowLongPtrW(Window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(ControlProcedure);
}

// What the standard controls lack: Ctrl+A selects all in an edit box, without the beep that
// its control character would make, and the keypad's decimal key types the decimal separator; a
// paste keeps the whole text; a text beyond the limit is refused with a message; a label whose
// caption's ink reaches left of the text paints it moved right, where the static control would
// cut it. Every other message goes on to the standard control's own procedure.
LRESULT CALLBACK ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
{
    TWidgetHandle &Handle = HeardControlHandle(Window); // only the framework's controls run this
    const WNDPROC Standard = Handle.StandardProcedure;
    switch (Message) {
    case WM_KEYDOWN:
        if (Handle.Is<TEdit>() && EditKeyDown(Handle, WParam))
            return 0;
        break;
    case WM_PASTE: // Ctrl+V and the context menu
        if (Handle.Is<TEdit>()) {
            PasteInto(Handle);
            return 0;
        }
        break;
    case TextRefusedMessage:
        if (Handle.Is<TEdit>())
            Framework::RunEventHandler(&Handle.As<TEdit>(), Framework::RaiseTextTooLong);
        return 0;
    case WM_CHAR:
        if (Handle.Is<TEdit>() && (WParam == 0x01 || TypeKeypadDecimal(Window))) // 0x01: Ctrl+A
            return 0;
        break;
    case WM_PAINT:
        if (Handle.Is<TLabel>() && Handle.CaptionIndent > 0) {
            PAINTSTRUCT Paint{};
            PaintCaptionIndented(Window, BeginPaint(Window, &Paint), Handle.Font, Handle.CaptionIndent);
            EndPaint(Window, &Paint);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // The control that its form gives the focus back to when the form is active again or
        // restored: noted at every move of the focus, because a form that is minimised keeps its
        // activation and hears of no deactivation.
        if (HWND Root = GetAncestor(Window, GA_ROOT); IsFormWindow(Root))
            if (TWidgetHandle *Form = FormHandleOf(Root))
                Form->FocusedChild = Window;
        break;
    case WM_PRINTCLIENT:
        if (Handle.Is<TLabel>() && Handle.CaptionIndent > 0) {
            PaintCaptionIndented(Window, reinterpret_cast<HDC>(WParam), Handle.Font, Handle.CaptionIndent);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The window's last message: it is the standard control's again and leads to no handle.
        SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Standard));
        DetachHandle(Handle);
        break;
    default:
        break;
    }
    return CallWindowProcW(Standard, Window, Message, WParam, LParam);
}
