/*
 * Implements unsigned integers of any size as 32-bit limbs in FLimbs, the lowest first. Operations
 * that can leave zero limbs at the top end in Trim, so the top limb is non-zero and zero has no
 * limbs; BitLength and Compare depend on that form. Carries travel in 64-bit intermediates.
 * AppendDecimal works on a copy that DivideByBillion consumes, and PowerOfTen builds its table
 * with MultiplyAdd and goes beyond it with the product operator.
 */
#include "BigUnsigned.h"

#include <algorithm>

TBigUnsigned::TBigUnsigned(std::uint64_t Value)
{
    while (Value != 0) {
        FLimbs.push_back(static_cast<std::uint32_t>(Value));
        Value >>= 32;
    }
}

void TBigUnsigned::Trim()
{
    while (!FLimbs.empty() && FLimbs.back() == 0)
        FLimbs.pop_back();
}

std::size_t TBigUnsigned::BitLength() const
{
    if (FLimbs.empty())
        return 0;
    // Limbs below the top one count in full: 2^32 is {0, 1}, so 32 + 1 = 33 bits.
    std::size_t Bits = 32 * (FLimbs.size() - 1);
    for (std::uint32_t Top = FLimbs.back(); Top != 0; Top >>= 1)
        ++Bits;
    return Bits;
}

bool TBigUnsigned::Bit(std::size_t Index) const
{
    const std::size_t Limb = Index / 32;
    return Limb < FLimbs.size() && ((FLimbs[Limb] >> (Index % 32)) & 1) != 0;
}

TBigUnsigned &TBigUnsigned::ShiftLeft(std::size_t Bits)
{
    if (IsZero() || Bits == 0)
        return *this;
    const std::size_t Limbs = Bits / 32;
    const unsigned Rest = Bits % 32;
    const std::size_t OldSize = FLimbs.size();
    // The extra limb takes the bits pushed out of the old top one; Trim drops it if none were.
    FLimbs.resize(OldSize + Limbs + 1, 0);
    // From the top down, so that no limb is overwritten before it has been read.
    for (std::size_t I = OldSize; I-- > 0;) {
        const std::uint64_t Wide = static_cast<std::uint64_t>(FLimbs[I]) << Rest;
        // The limb above has already put its low part here, so the high part is merged in. With
        // Rest 0 it is simply 0.
        FLimbs[I + Limbs + 1] |= static_cast<std::uint32_t>(Wide >> 32);
        FLimbs[I + Limbs] = static_cast<std::uint32_t>(Wide);
    }
    // The vacated low limbs may still hold old values.
    std::fill(FLimbs.begin(), FLimbs.begin() + Limbs, 0u);
    Trim();
    return *this;
}

TBigUnsigned &TBigUnsigned::ShiftRight(std::size_t Bits)
{
    const std::size_t Limbs = Bits / 32;
    const unsigned Rest = Bits % 32;
    if (Limbs >= FLimbs.size()) {
        FLimbs.clear();
        return *this;
    }
    // From the bottom up, for the same reason.
    const std::size_t NewSize = FLimbs.size() - Limbs;
    for (std::size_t I = 0; I < NewSize; ++I) {
        std::uint64_t Wide = FLimbs[I + Limbs];
        // The neighbour above supplies the bits that move down into this limb; the top limb has
        // none.
        if (I + Limbs + 1 < FLimbs.size())
            Wide |= static_cast<std::uint64_t>(FLimbs[I + Limbs + 1]) << 32;
        FLimbs[I] = static_cast<std::uint32_t>(Wide >> Rest);
    }
    FLimbs.resize(NewSize);
    Trim();
    return *this;
}

TBigUnsigned &TBigUnsigned::KeepLowBits(std::size_t Bits)
{
    const std::size_t Limbs = Bits / 32;
    const unsigned Rest = Bits % 32;
    if (Limbs >= FLimbs.size())
        return *this;
    // For 40 bits: one whole limb and Rest 8, so two limbs stay and the upper is masked with 0xFF.
    FLimbs.resize(Limbs + (Rest != 0 ? 1 : 0));
    if (Rest != 0)
        FLimbs.back() &= (1u << Rest) - 1;
    Trim();
    return *this;
}

TBigUnsigned &TBigUnsigned::MultiplyAdd(std::uint32_t Factor, std::uint32_t Addend)
{
    // The addend enters as the first carry, so a zero value, which has no limbs, becomes Addend.
    std::uint64_t Carry = Addend;
    for (std::uint32_t &Limb : FLimbs) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t Wide = static_cast<std::uint64_t>(Limb) * Factor + Carry;
        Limb = static_cast<std::uint32_t>(Wide);
        Carry = Wide >> 32;
    }
    if (Carry != 0)
        FLimbs.push_back(static_cast<std::uint32_t>(Carry));
    Trim();
    return *this;
}

std::uint32_t TBigUnsigned::DivideByBillion()
{
    // A constant divisor, which the compiler turns into a multiplication.
    constexpr std::uint64_t Billion = 1'000'000'000;
    std::uint64_t Remainder = 0;
    for (std::size_t I = FLimbs.size(); I-- > 0;) {
        const std::uint64_t Wide = (Remainder << 32) | FLimbs[I];
        // The quotient fits in 32 bits because Remainder is below the divisor.
        FLimbs[I] = static_cast<std::uint32_t>(Wide / Billion);
        Remainder = Wide % Billion;
    }
    Trim();
    return static_cast<std::uint32_t>(Remainder);
}

TBigUnsigned &TBigUnsigned::Subtract(const TBigUnsigned &Other)
{
    // Other must not exceed this value, since a borrow out of the top limb has nowhere to go.
    std::int64_t Borrow = 0;
    for (std::size_t I = 0; I < FLimbs.size(); ++I) {
        std::int64_t Difference = static_cast<std::int64_t>(FLimbs[I]) - Borrow -
                                  (I < Other.FLimbs.size() ? static_cast<std::int64_t>(Other.FLimbs[I]) : 0);
        Borrow = Difference < 0 ? 1 : 0;
        // A borrow adds 2^32 back: {0, 1} minus {1} gives 0xFFFFFFFF, then 1 - 1 = 0, which Trim
        // removes.
        FLimbs[I] = static_cast<std::uint32_t>(Difference + (Borrow << 32));
    }
    Trim();
    return *this;
}

TBigUnsigned &TBigUnsigned::Add(const TBigUnsigned &Other)
{
    // One limb more than the longer operand, so that the last carry has a place.
    FLimbs.resize(std::max(FLimbs.size(), Other.FLimbs.size()) + 1, 0);
    std::uint64_t Carry = 0;
    for (std::size_t I = 0; I < FLimbs.size(); ++I) {
        const std::uint64_t Sum = FLimbs[I] + Carry + (I < Other.FLimbs.size() ? Other.FLimbs[I] : 0);
        FLimbs[I] = static_cast<std::uint32_t>(Sum);
        Carry = Sum >> 32;
    }
    Trim();
    return *this;
}

TBigUnsigned operator*(const TBigUnsigned &A, const TBigUnsigned &B)
{
    TBigUnsigned Product;
    if (A.IsZero() || B.IsZero())
        return Product;
    Product.FLimbs.assign(A.FLimbs.size() + B.FLimbs.size(), 0);
    for (std::size_t I = 0; I < A.FLimbs.size(); ++I) {
        std::uint64_t Carry = 0;
        for (std::size_t J = 0; J < B.FLimbs.size(); ++J) {
            // At most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, which just fits.
            const std::uint64_t Wide =
                static_cast<std::uint64_t>(A.FLimbs[I]) * B.FLimbs[J] + Product.FLimbs[I + J] + Carry;
            Product.FLimbs[I + J] = static_cast<std::uint32_t>(Wide);
            Carry = Wide >> 32;
        }
        // No earlier row has reached this limb, so it is assigned and not added to.
        Product.FLimbs[I + B.FLimbs.size()] = static_cast<std::uint32_t>(Carry);
    }
    Product.Trim();
    return Product;
}

int Compare(const TBigUnsigned &A, const TBigUnsigned &B)
{
    // Without zero limbs at the top, the number with more limbs is the larger.
    if (A.FLimbs.size() != B.FLimbs.size())
        return A.FLimbs.size() < B.FLimbs.size() ? -1 : 1;
    for (std::size_t I = A.FLimbs.size(); I-- > 0;)
        if (A.FLimbs[I] != B.FLimbs[I])
            return A.FLimbs[I] < B.FLimbs[I] ? -1 : 1;
    return 0;
}

void TBigUnsigned::AppendDecimal(std::string &Text) const
{
    if (IsZero()) {
        Text += '0';
        return;
    }
    // Nine digits at a time from the bottom up, into room at the end of Text; a limb never needs
    // more than ten digits. The leading zeros of the top chunk are dropped afterwards.
    TBigUnsigned Rest = *this;
    const std::size_t Start = Text.size();
    Text.resize(Start + 10 * FLimbs.size() + 9, '0');
    std::size_t Pos = Text.size();
    while (!Rest.IsZero()) {
        std::uint32_t Chunk = Rest.DivideByBillion();
        for (int I = 0; I < 9; ++I, Chunk /= 10)
            Text[--Pos] = static_cast<char>('0' + Chunk % 10);
    }
    // Ends within the text, because a value other than zero has a non-zero digit. The erase then
    // removes these zeros and the unused room together.
    while (Text[Pos] == '0')
        ++Pos;
    Text.erase(Start, Pos - Start);
}

TBigUnsigned PowerOfTen(std::size_t Exponent)
{
    // Every power that a number of the extended range with a few thousand digits needs, made
    // once (about 20 MB); larger ones are products of these.
    constexpr std::size_t Tabled = 10'000;
    static const std::vector<TBigUnsigned> Table = [] {
        std::vector<TBigUnsigned> Powers{TBigUnsigned(1)};
        // Runs until the table holds exponents 0 to Tabled, so that the index is the exponent.
        while (Powers.size() <= Tabled) {
            TBigUnsigned Next = Powers.back();
            Powers.push_back(std::move(Next.MultiplyAdd(10)));
        }
        return Powers;
    }();
    if (Exponent <= Tabled)
        return Table[Exponent];
    // Takes off Tabled at each step: 25,000 becomes 10^10,000 * 10^10,000 * 10^5,000.
    return Table[Tabled] * PowerOfTen(Exponent - Tabled);
}
