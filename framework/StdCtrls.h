#pragma once

#include "Controls.h"

// A one-line edit box.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent *AOwner);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);

private:
    bool FReadOnly = false;
};

// A push button; Click runs OnClick.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent *AOwner);

    TNotifyEvent OnClick;
    void Click();
};

// A static text. Its focus control is the box it names: screen readers announce the caption as
// that box's name.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent *AOwner);

    AnsiString Caption() const { return GetText(); }
    void SetCaption(const AnsiString &Value) { SetText(Value); }

    TWinControl *FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl *Value);

protected:
    void FitCaption() override;

private:
    TWinControl *FFocusControl = nullptr;
};
