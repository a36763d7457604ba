// StrToFloat over a few million generated texts: values at and next to single-precision
// midpoints, long digit strings, exponents over the whole extended range (subnormals included)
// and printed extended values, in both separators and with the blanks and the euro sign a paste
// brings. Each result is checked exactly to be the nearest extended value, and where the C
// library has a correctly rounded parser of its own that StrToFloat does not use (glibc's
// strtold; this process never calls setlocale, so it reads a point), compared with that too.
// Which texts are numbers at all is held against the reference grammar over every short text.
#include "Parallel.h"
#include "RandomNumbers.h"
#include "reference/ReferenceNumbers.h"
#include "runtime/Exception.h"
#include "runtime/StrToFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// A second, independent correctly rounded parser, where the platform has one that StrToFloat
// does not use itself: MinGW's strtold is the parser StrToFloat relies on there.
#if defined(__GLIBC__)
constexpr bool HasLibraryParser = true;
#else
constexpr bool HasLibraryParser = false;
#endif

bool Same(long double A, long double B)
{
    return A == B ? std::signbit(A) == std::signbit(B) : std::isnan(A) && std::isnan(B);
}

std::string Hex(long double Value)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%La", Value);
    return Text;
}

std::string Digits(std::uint64_t Bits, std::size_t Count, std::uint64_t Index)
{
    std::string Text;
    for (std::size_t I = 0; I < Count; ++I, Bits = RandomBits(Bits, Index))
        Text += static_cast<char>('0' + Bits % 10);
    return Text;
}

// Checks one text written with a point: with a point or a comma, and paste blanks around it,
// among them a euro sign before or after it.
std::optional<std::string> Mismatch(const std::string &Text, std::uint64_t Index)
{
    static const char *const Blanks[] = {"", " ", "\t", "\u00A0", "\u2009", "\u202F", "\r\n", "\n"};
    const std::uint64_t Bits = RandomBits(Index, 99);
    const bool Comma = Bits % 2 == 1;
    const TFormatSettings Settings{Comma ? "," : "."};
    // A third of the texts have a euro sign, as many before the number as after it.
    const char *const Euro = (Bits >> 7) % 3 == 0 ? "\u20AC" : "";
    const bool EuroInFront = (Bits >> 9) % 2 == 1;
    // Built by appending and set by character: GCC 12 at -O3 takes std::string's inserts, replaces
    // and assignments of a C string for overlapping copies (-Wrestrict, a false positive).
    std::string Variant = Blanks[(Bits >> 1) % 8];
    if (EuroInFront) {
        Variant += Euro;
        Variant += Blanks[(Bits >> 10) % 8];
    }
    const std::size_t Start = Variant.size();
    Variant += Text;
    Variant += Blanks[(Bits >> 4) % 8];
    if (!EuroInFront) {
        Variant += Euro;
        Variant += Blanks[(Bits >> 13) % 8];
    }
    if (const auto Point = Variant.find('.', Start); Comma && Point != std::string::npos)
        Variant[Point] = ',';

    constexpr long double Infinity = std::numeric_limits<long double>::infinity();
    long double Read = 0;
    try {
        Read = StrToFloat(Variant, Settings);
    } catch (const EOverflow &) {
        Read = Text.front() == '-' ? -Infinity : Infinity; // the one answer that stands for an overflow
    } catch (const Exception &E) {
        return "\"" + Variant + "\": " + E.Message();
    }
    if (!IsNearestExtended(Text, Read))
        return "\"" + Variant + "\": " + Hex(Read) + " is not the nearest extended value";
    if (HasLibraryParser) {
        const long double Library = std::strtold(Text.c_str(), nullptr);
        if (!Same(Library, Read))
            return "\"" + Text + "\": " + Hex(Read) + ", but strtold gives " + Hex(Library);
    }
    return std::nullopt;
}

// Halfway between a random positive float and the next one, exactly, and texts at it, a hair
// above it and cut short below it: where narrowing the extended value decides the goods value.
std::string NearFloatMidpoint(std::uint64_t Index)
{
    const std::uint64_t Bits = RandomBits(Index, 10);
    const auto Low = std::bit_cast<float>(static_cast<std::uint32_t>(Bits % 0x7F7FFFFFu));
    const long double Midpoint =
        (static_cast<long double>(Low) + std::nextafter(Low, std::numeric_limits<float>::infinity())) / 2;
    std::string Exact = ReferenceFixed(Midpoint, 150); // every such midpoint has at most 150 decimals
    Exact.erase(Exact.find_last_not_of('0') + 1);
    if (Exact.back() == '.')
        Exact.pop_back();
    const std::string Sign = (Bits >> 40) % 3 == 0 ? "-" : "";
    switch ((Bits >> 32) % 4) {
    case 0:
        return Sign + Exact;
    case 1:
        return Sign + Exact + (Exact.find('.') == std::string::npos ? "." : "") + std::string((Bits >> 42) % 40, '0') +
               "1";
    default: {
        // Cut after a number of significant digits: just below the midpoint.
        const std::size_t First = Exact.find_first_not_of("0.");
        const std::size_t Keep = std::min(Exact.size(), First + 1 + static_cast<std::size_t>((Bits >> 42) % 45));
        std::string Cut = Exact.substr(0, Keep);
        if (Cut.find('.') == std::string::npos && Keep < Exact.size()) {
            Cut += 'e';
            Cut += std::to_string(Exact.find('.') == std::string::npos ? Exact.size() - Keep : Exact.find('.') - Keep);
        }
        return Sign + Cut;
    }
    }
}

// Up to 2000 digits, with a point somewhere and an exponent.
std::string LongDigitString(std::uint64_t Index)
{
    const std::uint64_t Bits = RandomBits(Index, 20);
    const std::size_t Count = Bits % 16 == 0 ? 100 + Bits % 1900 : 20 + Bits % 60;
    std::string Text = Digits(RandomBits(Index, 21), Count, Index);
    Text.insert((Bits >> 16) % (Count + 1), 1, '.');
    const long long Exponent = static_cast<long long>((Bits >> 32) % 9000) - 4500 - static_cast<long long>(Count) / 2;
    return ((Bits >> 50) % 2 ? "-" : "") + Text + "e" + std::to_string(Exponent);
}

// A few digits times a power of ten anywhere from far below the smallest subnormal to beyond
// the largest value.
std::string AnyExponent(std::uint64_t Index)
{
    const std::uint64_t Bits = RandomBits(Index, 30);
    std::string Text = Digits(RandomBits(Index, 31), 1 + Bits % 25, Index);
    if (Text.size() > 1)
        Text.insert(1, 1, '.');
    const long long Exponent = static_cast<long long>((Bits >> 8) % 9930) - 4970;
    return ((Bits >> 40) % 2 ? "-" : "") + Text + ((Bits >> 41) % 2 ? "e" : "E") + std::to_string(Exponent);
}

// An extended value printed with 17 to 22 significant digits: texts next to extended values,
// normal and subnormal.
std::string PrintedExtended(std::uint64_t Index)
{
    const long double Value = RandomExtended(0, 32766)(Index);
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.*Le", 16 + static_cast<int>(RandomBits(Index, 40) % 6), Value);
    return Text;
}

// Whether StrToFloat takes Text exactly when the reference grammar does, and then reads the
// number in it as its nearest extended value.
std::optional<std::string> GrammarMismatch(const std::string &Text, const TFormatSettings &Settings)
{
    const std::optional<std::string> Number = ReferenceNumberText(Text, Settings.DecimalSeparator);
    try {
        const long double Read = StrToFloat(Text, Settings);
        if (!Number)
            return "\"" + Text + "\" with \"" + Settings.DecimalSeparator + "\": read, but no number";
        if (!IsNearestExtended(*Number, Read))
            return "\"" + Text + "\": " + Hex(Read) + " is not the nearest extended value to " + *Number;
    } catch (const EOverflow &) {
        constexpr long double Infinity = std::numeric_limits<long double>::infinity();
        if (!Number || !IsNearestExtended(*Number, Number->front() == '-' ? -Infinity : Infinity))
            return "\"" + Text + "\": an overflow";
    } catch (const EConvertError &) {
        if (Number)
            return "\"" + Text + "\" with \"" + Settings.DecimalSeparator + "\": refused, but the number " + *Number;
    }
    return std::nullopt;
}

// Every text of up to six pieces from those that make up a number, its blanks and euro sign and
// the nearest mistakes, with either separator: the grammar's every corner.
TEST(StrToFloatTexts, TakeExactlyTheReferenceGrammar)
{
    static const char *const Pieces[] = {"5", "0", ",", ".", "e", "-", "+", " ", "\u00A0", "\u20AC", "x"};
    constexpr std::uint64_t Kinds = std::size(Pieces);
    constexpr std::uint64_t Count = 1 + Kinds * (1 + Kinds * (1 + Kinds * (1 + Kinds * (1 + Kinds * (1 + Kinds)))));
    const auto Check = [](std::uint64_t Index) -> std::optional<std::string> {
        // Index as a number in bijective base Kinds: each text once, the empty one at 0.
        std::string Text;
        for (std::uint64_t Rest = Index; Rest > 0; Rest = (Rest - 1) / Kinds)
            Text += Pieces[(Rest - 1) % Kinds];
        for (const char *Separator : {",", "."})
            if (auto Failure = GrammarMismatch(Text, TFormatSettings{Separator}))
                return Failure;
        return std::nullopt;
    };
    ExpectNoFailures(Failures(Count, Check, AllocatingWorkers()));
}

template <typename TGenerate>
void ExpectReadAsTheReference(std::uint64_t Count, TGenerate Generate)
{
    ExpectNoFailures(Failures(Count, [&Generate](std::uint64_t Index) { return Mismatch(Generate(Index), Index); }));
}

TEST(StrToFloatTexts, NearSinglePrecisionMidpointsReadAsTheReference)
{
    ExpectReadAsTheReference(1'000'000, NearFloatMidpoint);
}

TEST(StrToFloatTexts, LongDigitStringsReadAsTheReference) { ExpectReadAsTheReference(200'000, LongDigitString); }

TEST(StrToFloatTexts, ExponentsOverTheWholeRangeReadAsTheReference) { ExpectReadAsTheReference(500'000, AnyExponent); }

TEST(StrToFloatTexts, PrintedExtendedValuesReadAsTheReference) { ExpectReadAsTheReference(300'000, PrintedExtended); }

} // namespace
