#include "Forms.h"

#include "Platform.h"

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, Framework::CreateHandle(Platform::CreateForm, *this), clBtnFace)
{}

void TForm::SetIcon(const TIcon &Icon) { Platform::SetIcon(Handle(), Icon); }

void TForm::Show()
{
    Platform::Show(Handle());
    // No control is named as the active one: the first in tab order gets the focus.
    for (TWinControl *Control : TabList())
        if (Control->TabStop()) {
            Control->SetFocus();
            break;
        }
}
