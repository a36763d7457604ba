#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <memory>

class TWinControl;
struct TWidgetHandle; // the platform's widget, hidden behind this pointer

// Frees a platform widget, which takes it off its parent without laying anything out; a platform
// provides it with the rest of its side.
struct TWidgetHandleDeleter {
    void operator()(TWidgetHandle *Handle) const;
};
using TWidgetHandlePtr = std::unique_ptr<TWidgetHandle, TWidgetHandleDeleter>;

// A visible element with a place on its parent, a text, a font and a colour.
class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl *Parent() const { return FParent; }
    // Puts the control on Value, last in its tab order; the parent it has already changes nothing,
    // its place in the tab order included.
    void SetParent(TWinControl *Value);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // The whole text: an edit box's contents, a label's or button's caption, a form's title.
    AnsiString GetText() const;
    void SetText(const AnsiString &Value);

    // The font given to this control, or the default one while it has none of its own.
    const TFont &Font() const { return FFont; }
    // Gives the control a font of its own, which its children without one draw in as well.
    void SetFont(const TFont &Value);
    // The font the control's text is drawn in: its own, or else its parent's, as that is drawn;
    // the default font for a control without either.
    const TFont &DrawnFont() const;
    TColor Color() const { return FColor; }
    // The colour the control fills its background with; one that the backend cannot paint raises
    // and changes nothing.
    void SetColor(TColor Value);

    TWidgetHandle &Handle() const { return *FHandle; }

protected:
    TControl(TComponent *AOwner, TWidgetHandlePtr AHandle, TColor DefaultColor);
    // Forgets the parent on the framework's side only; the widget stays where it is.
    void LeaveParent();
    // Called after each change that can make the control's text need more room (its text, its
    // bounds, the font it is drawn in): a label grows to its caption; other controls keep their size.
    virtual void FitCaption() {}

private:
    // Hands the backend the font this control is drawn in, and each child that draws in it too.
    void HandDownFont();
    TWinControl *FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TFont FFont;
    bool FOwnFont = false;
    TColor FColor;
    // Last, so that it goes first: a window being destroyed may still ask for the control's font.
    TWidgetHandlePtr FHandle;
};

// A control that can hold the keyboard focus and other controls; its children take the focus
// in the order of their TabOrder.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    void SetFocus();

    // The focusable children in tab order.
    const std::vector<TWinControl *> &TabList() const { return FTabList; }

protected:
    using TControl::TControl;

private:
    friend class TControl;
    void UpdateTabChain();
    std::vector<TControl *> FControls;
    std::vector<TWinControl *> FTabList;
    bool FTabStop = true;
};
