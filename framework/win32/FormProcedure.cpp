#include "FormProcedure.h"

#include "Appearance.h"
#include "ControlProcedure.h"
#include "FormClass.h"
#include "Win32Icon.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"

#include <optional>

namespace {

void Click(TButton &Button)
{
    Framework::RunEventHandler(&Button, [&Button] { Button.Click(); });
}

// The form is active again or has the focus itself: the control that had the focus last gets it
// back, if it is still there to take it. Which control gets the focus first is the framework's
// (TForm::Show), not this.
void RestoreFocus(const TWidgetHandle &Form)
{
    // A window destroyed since, or none, is no child of the form.
    if (IsChild(Form.Window, Form.FocusedChild) && IsWindowVisible(Form.FocusedChild))
        SetFocus(Form.FocusedChild);
}

LRESULT EraseBackground(TWidgetHandle &Form, HDC Context)
{
    RECT Client{};
    GetClientRect(Form.Window, &Client);
    FillRect(Context, &Client, BrushOf(Form));
    return 1;
}

// Labels, and boxes (read-only ones ask as labels do): the colours of their description.
std::optional<LRESULT> ControlColors(HDC Context, HWND Control)
{
    const TWidgetHandle *Child = HandleOf(Control);
    if (!Child)
        return std::nullopt;
    SetTextColor(Context, ColorRefOf(Child->Control().DrawnFont().Color));
    SetBkColor(Context, ColorRefOf(Child->Control().Color()));
    return reinterpret_cast<LRESULT>(BrushOf(*Child));
}

LRESULT Command(TWidgetHandle &Form, WPARAM WParam, LPARAM LParam)
{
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
    return 0;
}

std::optional<LRESULT> Activate(TWidgetHandle &Form, WPARAM WParam)
{
    if (LOWORD(WParam) == WA_INACTIVE)
        return 0; // its controls note where the focus was (ControlProcedure)
    if (HIWORD(WParam) != 0)
        return std::nullopt; // minimised: the frame keeps the focus
    RestoreFocus(Form);
    return 0;
}

LRESULT Close(TWidgetHandle &Form)
{
    // The window stays until its form is freed; closing hides it and tells the framework.
    ShowWindow(Form.Window, SW_HIDE);
    Framework::FormClosed(Form.As<TForm>());
    return 0;
}

// The density of the form's monitor changed to Dpi: take the size Windows suggests and lay out
// and letter the controls for the new density.
LRESULT Rescale(TWidgetHandle &Form, int Dpi, const RECT &Suggested)
{
    Form.Dpi = Dpi;
    SetWindowPos(Form.Window, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                 Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // A font that Windows refuses shows in the error box instead of unwinding through Windows.
    Framework::RunEventHandler(&Form.As<TForm>(), [&Form] {
        ForEachChild(Form.Window, [](TWidgetHandle &Child) {
            PlaceWindow(Child);
            ApplyFont(Child, Child.Control().DrawnFont());
            FitLabel(Child);
        });
    });
    return 0;
}

// The form's answer to Message, or nothing where the default window procedure answers.
std::optional<LRESULT> HandleFormMessage(TWidgetHandle &Form, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_ERASEBKGND:
        return EraseBackground(Form, reinterpret_cast<HDC>(WParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return ControlColors(reinterpret_cast<HDC>(WParam), reinterpret_cast<HWND>(LParam));
    case WM_COMMAND:
        return Command(Form, WParam, LParam);
    case WM_ACTIVATE:
        return Activate(Form, WParam);
    case WM_SETFOCUS:
        RestoreFocus(Form);
        return 0;
    case WM_CLOSE:
        return Close(Form);
    case WM_DPICHANGED:
        return Rescale(Form, HIWORD(WParam), *reinterpret_cast<const RECT *>(LParam));
    case WM_NCDESTROY:
        DetachHandle(Form);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

LRESULT CALLBACK FormProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
{
    if (Message == WM_NCCREATE) {
        TWidgetHandle &Form = *static_cast<TWidgetHandle *>(reinterpret_cast<CREATESTRUCTW *>(LParam)->lpCreateParams);
        if (!AttachHandle(Window, Form))
            return FALSE; // CreateFormWindow raises the error
        SendIcons(Form);  // before the frame is made, which then shows them from the start
    }
    if (TWidgetHandle *Handle = FormHandleOf(Window))
        if (const std::optional<LRESULT> Result = HandleFormMessage(*Handle, Message, WParam, LParam))
            return *Result;
    return DefWindowProcW(Window, Message, WParam, LParam);
}
