// CalculateInvoice against a naive implementation and against the least a correct one must do.
#include "invoice/CalculateInvoice.h"
#include "invoice/InvoiceRule.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The fractions are written with a point, which strtold in the C locale and from_chars both read,
// so the baseline and the floor parse each text to its end.
const std::array<std::string, 8> GoodsValues = {"10", "50", "50.01", "100", "120.5", "12345.67", "0.99", "249.95"};

void BM_CalculateInvoice(benchmark::State &State)
{
    const TFormatSettings Settings{"."};
    for (auto _ : State)
        for (const std::string &Text : GoodsValues)
            benchmark::DoNotOptimize(CalculateInvoice(Text, Settings));
    // One iteration runs through the whole list, so the count is scaled to give a rate per value:
    // 1000 iterations report 8000 items.
    State.SetItemsProcessed(State.iterations() * GoodsValues.size());
}

// What a first attempt would write: the C library's parser and printf.
void BM_NaiveBaseline(benchmark::State &State)
{
    for (auto _ : State)
        for (const std::string &Text : GoodsValues) {
            const TInvoiceAmounts Amounts = InvoiceAmounts(static_cast<float>(std::strtold(Text.c_str(), nullptr)));
            std::array<std::string, 3> Texts;
            const float Values[] = {Amounts.Shipping, Amounts.Total, Amounts.Discount};
            for (int I = 0; I < 3; ++I) {
                // Room for the longest finite float: a sign, 39 digits, the point, two decimals
                // and the terminating zero make 44 characters. Hence snprintf cuts nothing off and
                // Length is what Buffer really holds.
                char Buffer[64];
                const int Length = std::snprintf(Buffer, sizeof Buffer, "%.2f", static_cast<double>(Values[I]));
                Texts[I].assign(Buffer, static_cast<std::size_t>(Length));
            }
            benchmark::DoNotOptimize(Texts);
        }
    State.SetItemsProcessed(State.iterations() * GoodsValues.size());
}

// The floor: one extended parse and three fixed-point conversions, with no checks at all.
void BM_Floor(benchmark::State &State)
{
    for (auto _ : State)
        for (const std::string &Text : GoodsValues) {
            // The result of from_chars is dropped; a text it cannot read would leave this 0 in
            // place.
            long double Value = 0;
            std::from_chars(Text.data(), Text.data() + Text.size(), Value);
            const TInvoiceAmounts Amounts = InvoiceAmounts(static_cast<float>(Value));
            std::array<std::string, 3> Texts;
            const float Values[] = {Amounts.Shipping, Amounts.Total, Amounts.Discount};
            for (int I = 0; I < 3; ++I) {
                char Buffer[64];
                const auto Result =
                    std::to_chars(Buffer, Buffer + sizeof Buffer, Values[I], std::chars_format::fixed, 2);
                // to_chars writes no terminating zero, so the text's end has to come from
                // Result.ptr.
                Texts[I].assign(Buffer, Result.ptr);
            }
            benchmark::DoNotOptimize(Texts);
        }
    State.SetItemsProcessed(State.iterations() * GoodsValues.size());
}

} // namespace

// Registered in the order they are to run.
BENCHMARK(BM_CalculateInvoice);
BENCHMARK(BM_NaiveBaseline);
BENCHMARK(BM_Floor);
BENCHMARK_MAIN();
