#include "Forms.h"

#include "Platform.h"

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, Platform::CreateForm(*this), clBtnFace) {}

void TForm::SetIcon(const char *const *Xpm) { Platform::SetIcon(Handle(), Xpm); }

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

void TApplication::ComponentRemoved(TComponent *Component)
{
    if (Component == FMainForm)
        FMainForm = nullptr;
}

void TApplication::HandleException(TObject *)
{
    try {
        throw;
    } catch (const Exception &E) {
        ShowException(E);
    } catch (...) {
        ShowException(Exception(""));
    }
}
