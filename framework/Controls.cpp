#include "Controls.h"

#include "Platform.h"

#include <algorithm>

TControl::TControl(TComponent *AOwner, TWidgetHandlePtr AHandle, TColor DefaultColor)
    : TComponent(AOwner), FColor(DefaultColor), FHandle(std::move(AHandle))
{}

TControl::~TControl()
{
    // Owned controls may sit on this one: free them while its widget still exists.
    DestroyComponents();
    // Only the framework's side: freeing the handle takes the widget off its parent, so a
    // control that goes is never moved anywhere or laid out first.
    LeaveParent();
}

void TControl::LeaveParent()
{
    if (!FParent)
        return;
    // The others keep their order among themselves: the tab chain needs no new round.
    std::erase(FParent->FControls, this);
    if (auto *Self = dynamic_cast<TWinControl *>(this))
        std::erase(FParent->FTabList, Self);
    FParent = nullptr;
}

void TControl::SetParent(TWinControl *Value)
{
    if (Value == FParent)
        return;
    LeaveParent();
    // Only once the backend has placed it: a control whose window Windows refuses stays without
    // a parent, and a later SetParent tries again.
    Platform::SetParent(*FHandle, Value ? &Value->Handle() : nullptr);
    FParent = Value;
    if (FParent) {
        FParent->FControls.push_back(this);
        if (auto *Self = dynamic_cast<TWinControl *>(this)) {
            FParent->FTabList.push_back(Self);
            FParent->UpdateTabChain();
        }
    }
    // Drawn in the new parent's font (or the default one without a parent), and its own one again
    // for the new parent's density.
    HandDownFont();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Platform::SetBounds(*FHandle, FLeft, FTop, FWidth, FHeight);
    FitCaption();
}

AnsiString TControl::GetText() const { return Platform::GetText(*FHandle); }
void TControl::SetText(const AnsiString &Value)
{
    Platform::SetText(*FHandle, Value);
    FitCaption();
}

void TControl::SetFont(const TFont &Value)
{
    FFont = Value;
    FOwnFont = true;
    HandDownFont();
}

const TFont &TControl::DrawnFont() const { return FOwnFont || !FParent ? FFont : FParent->DrawnFont(); }

void TControl::HandDownFont()
{
    Platform::SetFont(*FHandle, DrawnFont());
    FitCaption();
    if (const auto *Self = dynamic_cast<const TWinControl *>(this))
        for (TControl *Child : Self->FControls)
            if (!Child->FOwnFont)
                Child->HandDownFont();
}

void TControl::SetColor(TColor Value)
{
    Platform::SetColor(*FHandle, Value); // kept once the backend has what paints it
    FColor = Value;
}

TWinControl::~TWinControl()
{
    DestroyComponents();
    // Children owned elsewhere outlive this parent: they lose it rather than point at nothing.
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
    LeaveParent(); // while this is still a TWinControl, so that it leaves the tab list too
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto &List = Parent()->FTabList;
    return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int Value)
{
    if (!Parent())
        return;
    auto &List = Parent()->FTabList;
    std::erase(List, this);
    const auto Position = static_cast<std::size_t>(std::clamp(Value, 0, static_cast<int>(List.size())));
    List.insert(List.begin() + static_cast<std::ptrdiff_t>(Position), this);
    Parent()->UpdateTabChain();
}

void TWinControl::SetTabStop(bool Value)
{
    FTabStop = Value;
    Platform::SetTabStop(Handle(), FTabStop);
}

void TWinControl::UpdateTabChain() { Platform::SetTabChain(FTabList); }
void TWinControl::SetFocus() { Platform::SetFocus(Handle()); }
