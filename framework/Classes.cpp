/*
 * Keeps both ends of the ownership tree in step: a component joins its owner's list when
 * constructed and leaves it in its destructor, which is what lets the owner's freeing loop end.
 */
#include "Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent *AOwner) : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner) {
        FOwner->ComponentRemoved(this);
        std::erase(FOwner->FComponents, this);
    }
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty())
        delete FComponents.back(); // its destructor takes it out of the list
}

TComponent *TComponent::FindComponent(const AnsiString &AName) const
{
    // An empty name finds nothing, even among unnamed components.
    const auto Found = std::find_if(FComponents.begin(), FComponents.end(),
                                    [&](const TComponent *C) { return !AName.empty() && C->Name() == AName; });
    return Found == FComponents.end() ? nullptr : *Found;
}
