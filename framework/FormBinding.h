#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <functional>
#include <vector>

class TForm;

// What the description reader needs to know of a form class that C++ cannot tell it by itself:
// its name, its description, its icon, and its published fields and handlers by name.
struct TPublishedField {
    const char *Name;
    // Points the field at Component; false when the component is of the wrong class.
    std::function<bool(TForm &Form, TComponent *Component)> Bind;
};

struct TPublishedHandler {
    const char *Name;
    std::function<TNotifyEvent(TForm &Form)> Bind;
};

struct TFormBinding {
    const char *ClassName;
    const char *Description; // the text of the form description, embedded at build time
    const TIcon *Icon;       // decoded once by the form class, or nullptr for none
    std::vector<TPublishedField> Fields;
    std::vector<TPublishedHandler> Handlers;
};

template <typename TOwnerForm, typename TField>
TPublishedField Published(const char *Name, TField *TOwnerForm::*Member)
{
    return {Name, [Member](TForm &Form, TComponent *Component) {
                auto *Typed = dynamic_cast<TField *>(Component);
                if (Typed)
                    static_cast<TOwnerForm &>(Form).*Member = Typed;
                return Typed != nullptr;
            }};
}

template <typename TOwnerForm>
TPublishedHandler Published(const char *Name, void (TOwnerForm::*Method)(TObject *))
{
    return {Name, [Method](TForm &Form) -> TNotifyEvent {
                auto *Typed = &static_cast<TOwnerForm &>(Form);
                return [Typed, Method](TObject *Sender) { (Typed->*Method)(Sender); };
            }};
}

// One entry of a binding's field or handler list: PUBLISHED(TForm1, edtWwert).
#define PUBLISHED(Class, Member) Published(#Member, &Class::Member)
