#pragma once

// A plain form made of the framework's controls and shown: a box, the label that names it and a
// button. The conformance tests hold each rule of framework/Platform.h on it, reading the real
// widget or window through the backend's test driver.
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

// A form of the fixture's place and size that is not shown yet, for what must hold of controls set
// up before their form's first Show.
class THiddenForm : public TForm {
public:
    THiddenForm() : TForm(nullptr) { SetBounds(150, 90, 400, 300); }
    // A control of class T owned by and placed on this form.
    template <typename T>
    T *Add(int Left, int Top, int Width, int Height)
    {
        auto *Control = new T(this);
        Control->SetParent(this);
        Control->SetBounds(Left, Top, Width, Height);
        return Control;
    }
};

// Where Control's painting differs from its background, the colour of its bottom-right pixel: the
// box around its text, in screen pixels from its top-left corner; empty without any.
inline Driver::TRect InkOf(const TControl &Control)
{
    const Driver::TPicture Picture = Driver::PictureOf(Control);
    const TColor Background = Picture.At(Picture.Width - 1, Picture.Height - 1);
    int Left = Picture.Width, Top = Picture.Height, Right = 0, Bottom = 0;
    for (int Y = 0; Y < Picture.Height; ++Y)
        for (int X = 0; X < Picture.Width; ++X)
            if (Picture.At(X, Y) != Background) {
                Left = std::min(Left, X);
                Top = std::min(Top, Y);
                Right = std::max(Right, X + 1);
                Bottom = std::max(Bottom, Y + 1);
            }
    return Right == 0 ? Driver::TRect{} : Driver::TRect{Left, Top, Right - Left, Bottom - Top};
}

class Conformance : public ::testing::Test {
protected:
    Conformance()
    {
        Form.SetBounds(150, 90, 400, 300);
        Form.SetText("Probe");
        Form.SetColor(clBtnFace);
        Form.SetFont(DesignedFont());
        Label->SetParent(&Form);
        Label->SetBounds(20, 20, 90, 25);
        Label->SetText("Warenwert");
        Edit->SetParent(&Form);
        Edit->SetBounds(120, 20, 200, 21);
        Label->SetFocusControl(Edit);
        Button->SetParent(&Form);
        Button->SetBounds(120, 60, 200, 40);
        Button->SetText("Berechne");
        Button->OnClick = [this](TObject *) { ++Clicks; };
    }
    void SetUp() override { Driver::ShowAndActivate(Form); }

    // The main window's font.
    static TFont DesignedFont()
    {
        TFont Font;
        Font.Name = "MS Sans Serif";
        Font.Height = -11;
        return Font;
    }
    // A label of its own on the form, sized below any caption, so that only fitting sizes it.
    TLabel *NewLabel(const AnsiString &Caption, int Top)
    {
        auto *Made = new TLabel(&Form);
        Made->SetParent(&Form);
        Made->SetBounds(20, Top, 1, 1);
        Made->SetText(Caption);
        Driver::ProcessEvents();
        return Made;
    }

    TForm Form{nullptr};
    TLabel *Label = new TLabel(&Form);
    TEdit *Edit = new TEdit(&Form);
    TButton *Button = new TButton(&Form);
    int Clicks = 0;
};
