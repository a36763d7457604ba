/*
 * Ties edit boxes, buttons and labels to their native widgets: constructors create them through
 * Platform factories, and setters keep a field and forward it through Handle().
 */
#include "StdCtrls.h"

#include "Platform.h"

#include "runtime/Exception.h"
#include "runtime/FormatSettings.h"

#include <string>

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner, Framework::CreateHandle(Platform::CreateEdit, *this), clWindow)
{}

void TEdit::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    Platform::SetReadOnly(Handle(), FReadOnly);
}

TButton::TButton(TComponent *AOwner)
    : TWinControl(AOwner, Framework::CreateHandle(Platform::CreateButton, *this), clBtnFace)
{}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

TLabel::TLabel(TComponent *AOwner) : TControl(AOwner, Framework::CreateHandle(Platform::CreateLabel, *this), clBtnFace)
{}

void TLabel::SetFocusControl(TWinControl *Value)
{
    FFocusControl = Value;
    // With null the label loses its buddy and shows ampersands undoubled again.
    Platform::SetBuddy(Handle(), FFocusControl ? &FFocusControl->Handle() : nullptr);
}

void TLabel::FitCaption() { Platform::FitCaption(Handle()); }

// The message holds for both callers: SetText raises before touching the box, the validator after
// refusing the change.
void Framework::RaiseTextTooLong()
{
    throw Exception("Ein Eingabefeld nimmt höchstens " + std::to_string(Platform::EditTextLimit) +
                    " Zeichen auf; der Text im Feld bleibt, wie er war.");
}

// Read at each call, so a changed separator takes effect.
AnsiString Framework::KeypadDecimalText() { return FormatSettings.DecimalSeparator; }
