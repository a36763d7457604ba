#pragma once

// The invoice rule on numbers: from the goods value in single precision to the three amounts in
// single precision, each product and sum formed in double precision and rounded once.
struct TInvoiceAmounts {
    float Shipping;
    float Total;
    float Discount;
};

TInvoiceAmounts InvoiceAmounts(float GoodsValue);
