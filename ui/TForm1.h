#pragma once

#include "framework/Forms.h"
#include "framework/StdCtrls.h"

// The program's one window: goods value in, shipping cost, discount and invoice total out.
class TForm1 : public TForm {
public:
    TEdit *edtWwert;
    TEdit *edtVkosten;
    TEdit *edtZsumme;
    TButton *btnBerechne;
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label6;
    TEdit *edtRabatt;
    TLabel *Label7;
    TLabel *Label8;
    void btnBerechneClick(TObject *Sender);

    explicit TForm1(TComponent *Owner);
};

// The published fields and handler above, the form description and the icon.
const TFormBinding &FormBindingOf(const TForm1 *);

extern TForm1 *Form1;
