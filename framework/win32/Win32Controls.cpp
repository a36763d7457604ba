// The framework's controls on the Win32 API: a registered window class for forms, the standard
// EDIT, BUTTON and STATIC controls for the rest.
#include "Appearance.h"
#include "ChildWindow.h"
#include "FormClass.h"
#include "WaitingWindow.h"
#include "Win32Error.h"
#include "Win32Icon.h"
#include "WindowText.h"

#include "runtime/win32/WideText.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"

namespace {

template <typename T>
TWidgetHandlePtr NewHandle(T &Control)
{
    return TWidgetHandlePtr(new TWidgetHandle(Control));
}

// The window waits until it is needed, mostly until the form's Show: made then at its place, with
// its text, styles and z-order, it need not be moved or set again.
TWidgetHandlePtr WindowToMake(TWidgetHandlePtr Handle, const wchar_t *ClassName, DWORD Style, DWORD ExStyle)
{
    Handle->ClassName = ClassName;
    Handle->Style = Style;
    Handle->ExStyle = ExStyle;
    return Handle;
}

void MakeWaitingChildren(TWidgetHandle &Parent);

// Makes the window of a form, or of a control on Parent (hidden on the waiting window without
// one), with the windows of the controls waiting on it, unless it is made already; true if it was
// made now.
bool MakeWaitingWindow(TWidgetHandle &Handle, TWidgetHandle *Parent)
{
    if (Handle.Window || !Handle.ClassName)
        return false;
    if (Handle.Is<TForm>())
        CreateFormWindow(Handle);
    else
        CreateChildWindow(Handle, Parent);
    if (Handle.Is<TEdit>())
        SendMessageW(Handle.Window, EM_SETLIMITTEXT, Platform::EditTextLimit, 0); // typing beyond it sends EN_MAXTEXT
    MakeWaitingChildren(Handle);
    return true;
}

// New windows go below their siblings: made in the waiting order, the controls need no move.
void MakeWaitingChildren(TWidgetHandle &Parent)
{
    while (!Parent.WaitingChildren.empty()) {
        TWidgetHandle &Child = *Parent.WaitingChildren.front();
        MakeWaitingWindow(Child, &Parent);
        Parent.WaitingChildren.erase(Parent.WaitingChildren.begin());
        Child.WaitingParent = nullptr;
    }
}

void LeaveWaitingParent(TWidgetHandle &Handle)
{
    if (Handle.WaitingParent)
        std::erase(Handle.WaitingParent->WaitingChildren, &Handle);
    Handle.WaitingParent = nullptr;
}

// Whether the windows of Parent's controls wait: they are made together when its form is shown,
// and once they are, each new one is made at once.
bool ChildrenWait(const TWidgetHandle &Parent)
{
    return !Parent.Window || !Parent.WaitingChildren.empty() ||
           (!IsFormShown(Parent.Window) && !GetWindow(Parent.Window, GW_CHILD));
}

// Handle goes right after Previous among its siblings, or first for a null Previous: in z-order
// once the windows are made, in the waiting order before.
void PlaceAfter(TWidgetHandle &Handle, TWidgetHandle *Previous)
{
    if (TWidgetHandle *Parent = Handle.WaitingParent) {
        auto &Order = Parent->WaitingChildren;
        std::erase(Order, &Handle);
        const auto At = std::find(Order.begin(), Order.end(), Previous);
        Order.insert(At == Order.end() ? Order.begin() : At + 1, &Handle);
        return;
    }
    HWND PreviousWindow = Previous ? Previous->Window : nullptr;
    // Each move in z-order is a round of messages; the chain is set again for every new control.
    if (!Handle.Window || GetWindow(Handle.Window, GW_HWNDPREV) == PreviousWindow)
        return;
    SetWindowPos(Handle.Window, PreviousWindow ? PreviousWindow : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// The sibling right before Handle, or null for the first.
TWidgetHandle *PreviousSibling(const TWidgetHandle &Handle)
{
    if (const TWidgetHandle *Parent = Handle.WaitingParent) {
        const auto &Order = Parent->WaitingChildren;
        const auto At = std::find(Order.begin(), Order.end(), &Handle);
        return At == Order.begin() || At == Order.end() ? nullptr : *(At - 1);
    }
    return HandleOf(GetWindow(Handle.Window, GW_HWNDPREV));
}

bool AreSiblings(const TWidgetHandle &One, const TWidgetHandle &Other)
{
    return ParentOf(One) && ParentOf(One) == ParentOf(Other);
}

// Screen readers (MSAA) name a box after the static text right before it in z-order.
void PlaceBeforeItsBox(TWidgetHandle &Label)
{
    const TWidgetHandle *Box = Label.Buddy;
    if (!Box || !AreSiblings(Label, *Box))
        return;
    if (TWidgetHandle *Previous = PreviousSibling(*Box); Previous != &Label)
        PlaceAfter(Label, Previous);
}

void Unpair(TWidgetHandle &Handle)
{
    if (Handle.Buddy)
        Handle.Buddy->Buddy = nullptr;
    Handle.Buddy = nullptr;
}

// Label names Box, or nothing for a null Box; each of the pair points at the other.
void Pair(TWidgetHandle &Label, TWidgetHandle *Box)
{
    Unpair(Label);
    if (!Box)
        return;
    Unpair(*Box);
    Label.Buddy = Box;
    Box->Buddy = &Label;
}

} // namespace

void TWidgetHandleDeleter::operator()(TWidgetHandle *Handle) const
{
    LeaveWaitingParent(*Handle);
    for (TWidgetHandle *Child : Handle->WaitingChildren)
        Child->WaitingParent = nullptr;
    Unpair(*Handle);
    if (Handle->Window)
        DestroyWindow(Handle->Window); // clears Handle->Window; its brush and icons go after it
    delete Handle;
}

namespace Platform {

TWidgetHandlePtr CreateEdit(TEdit &Control)
{
    return WindowToMake(NewHandle(Control), L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
}

TWidgetHandlePtr CreateButton(TButton &Control)
{
    return WindowToMake(NewHandle(Control), L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0);
}

TWidgetHandlePtr CreateLabel(TLabel &Control)
{
    // Captions show as they stand: an ampersand is no mnemonic.
    return WindowToMake(NewHandle(Control), L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
}

TWidgetHandlePtr CreateForm(TForm &Control)
{
    return WindowToMake(NewHandle(Control), FormClassName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0);
}

void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent)
{
    LeaveWaitingParent(Handle);
    if (!Handle.Window && (!Parent || ChildrenWait(*Parent))) {
        if (Parent) {
            Handle.WaitingParent = Parent;
            Parent->WaitingChildren.push_back(&Handle);
        }
        return; // without a parent, a control needs no window until something asks for it
    }
    if (Parent) {
        EnsureWindow(*Parent);        // a made window moves onto a made one
        MakeWaitingChildren(*Parent); // made before this one, in their order
    }
    HWND ParentWindow = Parent ? Parent->Window : nullptr;
    if (MakeWaitingWindow(Handle, Parent))
        return;
    // A made control always has a parent window, so no previous parent means Windows refused.
    if (!::SetParent(Handle.Window, ParentWindow ? ParentWindow : WaitingWindow()))
        RaiseLastError("Windows hat das Steuerelement nicht auf sein Fenster gesetzt");
    ShowWindow(Handle.Window, Parent ? SW_SHOWNA : SW_HIDE); // controls are visible on their parent
    PlaceWindow(Handle); // the new parent may have another density; the framework's SetFont follows
}

// The bounds are the control's own (TControl::Left() ...), read where they are applied.
void SetBounds(TWidgetHandle &Handle, int, int, int, int)
{
    PlaceWindow(Handle);
    if (Handle.Is<TForm>()) {
        Handle.HoldPending = true;
        if (IsFormShown(Handle.Window))
            HoldControls(Handle); // its controls are in their places
    }
}

AnsiString GetText(const TWidgetHandle &Handle)
{
    return FromWide(Handle.Window ? WindowText(Handle.Window) : Handle.Text);
}

void SetText(TWidgetHandle &Handle, const AnsiString &Text)
{
    std::wstring Wide = ToWide(Text);
    if (Handle.Is<TEdit>() && Wide.size() > static_cast<std::size_t>(EditTextLimit))
        Framework::RaiseTextTooLong();
    if (!Handle.Window) {
        Handle.Text = std::move(Wide); // a new box shows it with the caret at the start
        return;
    }
    if (!SetWindowTextW(Handle.Window, Wide.c_str()))
        RaiseLastError("Windows hat den Text nicht angenommen");
    if (Handle.Is<TEdit>())
        SendMessageW(Handle.Window, EM_SETSEL, 0, 0); // a long amount shows its first digits
}

void SetFont(TWidgetHandle &Handle, const TFont &Font)
{
    // A window not made yet takes the font when it is (FontFor); a form paints no text of its own.
    if (!Handle.Window || Handle.Is<TForm>())
        return;
    ApplyFont(Handle, Font);
    InvalidateRect(Handle.Window, nullptr, TRUE);
}

void SetColor(TWidgetHandle &Handle, TColor Color)
{
    SetLastError(0); // GDI may fail without a code: then the message says 0, not an older one
    TOwnedBrush Brush(IsSystemColor(Color) ? nullptr : CreateSolidBrush(ColorRefOf(Color)));
    if (!IsSystemColor(Color) && !Brush)
        RaiseLastError("Windows hat den Pinsel für die Farbe nicht angelegt");
    Handle.OwnBrush = std::move(Brush); // the framework keeps Color once this returns
    if (Handle.Window)
        InvalidateRect(Handle.Window, nullptr, TRUE);
}

void SetTabChain(const std::vector<TWinControl *> &Controls)
{
    // IsDialogMessage moves the focus through the tab stops in z-order; each box's label
    // stays right before it.
    TWidgetHandle *Previous = nullptr;
    for (const TWinControl *Control : Controls) {
        TWidgetHandle &Handle = Control->Handle();
        if (Handle.Buddy && AreSiblings(*Handle.Buddy, Handle)) {
            PlaceAfter(*Handle.Buddy, Previous);
            Previous = Handle.Buddy;
        }
        PlaceAfter(Handle, Previous);
        Previous = &Handle;
    }
}

DWORD WithStyle(DWORD Styles, DWORD Style, bool On) { return On ? Styles | Style : Styles & ~Style; }

// A style of the window, or of a window not made yet, which takes it when it is.
void SetStyle(TWidgetHandle &Handle, DWORD Style, bool On)
{
    if (!Handle.Window) {
        Handle.Style = WithStyle(Handle.Style, Style, On);
        return;
    }
    const auto Styles = static_cast<DWORD>(GetWindowLongPtrW(Handle.Window, GWL_STYLE));
    SetWindowLongPtrW(Handle.Window, GWL_STYLE, static_cast<LONG_PTR>(WithStyle(Styles, Style, On)));
}

void SetTabStop(TWidgetHandle &Handle, bool TabStop) { SetStyle(Handle, WS_TABSTOP, TabStop); }

void SetFocus(TWidgetHandle &Handle) { ::SetFocus(EnsureWindow(Handle)); }

void SetReadOnly(TWidgetHandle &Edit, bool ReadOnly)
{
    // Read-only boxes keep the focus and let the user select and copy.
    Edit.RequireKind<TEdit>();
    if (!Edit.Window)
        return SetStyle(Edit, ES_READONLY, ReadOnly);
    SendMessageW(Edit.Window, EM_SETREADONLY, ReadOnly, 0); // the EDIT keeps its own state of it
}

void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box)
{
    // Two jobs on Win32: the pair, and the label's place right before its box among the windows
    // (or in the order they wait to be made in), where screen readers look for the box's name.
    Label.RequireKind<TLabel>();
    Pair(Label, Box);
    PlaceBeforeItsBox(Label);
}

void FitCaption(TWidgetHandle &Label)
{
    Label.RequireKind<TLabel>();
    FitLabel(Label);
}

void SetIcon(TWidgetHandle &Form, const TIcon &Icon)
{
    Form.RequireKind<TForm>();
    TOwnedIcon Small = CreateIconOfSize(Icon, GetSystemMetrics(SM_CXSMICON));
    TOwnedIcon Big = CreateIconOfSize(Icon, GetSystemMetrics(SM_CXICON));
    std::swap(Form.SmallIcon, Small);
    std::swap(Form.BigIcon, Big);
    if (Form.Window)
        SendIcons(Form); // the window no longer shows the ones it held, which go now
}

void Show(TWidgetHandle &Form)
{
    EnsureWindow(Form);
    MakeWaitingChildren(Form);
    if (Form.HoldPending)
        HoldControls(Form);
    ShowWindow(Form.Window, SW_SHOW);
    SetForegroundWindow(Form.Window);
}

} // namespace Platform

// The control's window: made now with its parent's other waiting controls, or on the waiting
// window if the control has no parent.
HWND EnsureWindow(TWidgetHandle &Handle)
{
    if (TWidgetHandle *Parent = Handle.WaitingParent) {
        EnsureWindow(*Parent);
        MakeWaitingChildren(*Parent);
    }
    MakeWaitingWindow(Handle, nullptr);
    return Handle.Window;
}
