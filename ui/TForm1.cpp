#include "TForm1.h"

#include "invoice/CalculateInvoice.h"

#include "MainIcon.xpm"

extern const char TForm1Description[]; // TForm1.form, embedded at build time

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *Owner) : TForm(Owner) {}

// Calculate: the goods value as typed in, the three amounts out. A text that is not a number
// raises the conversion error before any box changes; the framework shows it.
void TForm1::btnBerechneClick(TObject *)
{
    const TInvoiceTexts Texts = CalculateInvoice(edtWwert->GetText());
    edtVkosten->SetText(Texts.Shipping);
    edtZsumme->SetText(Texts.Total);
    edtRabatt->SetText(Texts.Discount);
}

const TFormBinding &FormBindingOf(const TForm1 *)
{
    static const TIcon Icon = IconFromXpm(MainIcon); // decoded once, for every window of the class
    static const TFormBinding Binding{
        "TForm1",
        TForm1Description,
        &Icon,
        {PUBLISHED(TForm1, edtWwert), PUBLISHED(TForm1, edtVkosten), PUBLISHED(TForm1, edtZsumme),
         PUBLISHED(TForm1, btnBerechne), PUBLISHED(TForm1, Label1), PUBLISHED(TForm1, Label2),
         PUBLISHED(TForm1, Label3), PUBLISHED(TForm1, Label4), PUBLISHED(TForm1, Label5), PUBLISHED(TForm1, Label6),
         PUBLISHED(TForm1, edtRabatt), PUBLISHED(TForm1, Label7), PUBLISHED(TForm1, Label8)},
        {PUBLISHED(TForm1, btnBerechneClick)}};
    return Binding;
}
