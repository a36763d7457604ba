#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The limbs of a big number: a few in place, more on the heap. Numbers of single and double
// precision fit in place, so the exhaustive runs over hundreds of millions of values do not
// spend their time in the allocator.
class TLimbs {
public:
    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    std::uint32_t *begin() { return Data(); }
    std::uint32_t *end() { return Data() + FSize; }
    std::uint32_t &operator[](std::size_t Index) { return Data()[Index]; }
    std::uint32_t operator[](std::size_t Index) const { return Data()[Index]; }
    std::uint32_t back() const { return Data()[FSize - 1]; }
    std::uint32_t &back() { return Data()[FSize - 1]; }
    void pop_back() { resize(FSize - 1); }
    void clear() { FSize = 0; }
    void push_back(std::uint32_t Limb) { resize(FSize + 1, Limb); }

    // New limbs get Value; a shrink keeps what stays.
    void resize(std::size_t Size, std::uint32_t Value = 0)
    {
        if (Size > InPlace) {
            if (FHeap.size() < Size)
                FHeap.resize(Size);
            if (FSize <= InPlace)
                std::copy(FPlace, FPlace + FSize, FHeap.begin());
        } else if (FSize > InPlace) {
            std::copy(FHeap.begin(), FHeap.begin() + static_cast<std::ptrdiff_t>(Size), FPlace);
        }
        std::uint32_t *Limbs = Size > InPlace ? FHeap.data() : FPlace;
        if (Size > FSize)
            std::fill(Limbs + FSize, Limbs + Size, Value);
        FSize = Size;
    }
    void assign(std::size_t Size, std::uint32_t Value)
    {
        clear();
        resize(Size, Value);
    }

private:
    static constexpr std::size_t InPlace = 40;
    std::uint32_t *Data() { return FSize > InPlace ? FHeap.data() : FPlace; }
    const std::uint32_t *Data() const { return FSize > InPlace ? FHeap.data() : FPlace; }

    std::size_t FSize = 0;
    std::uint32_t FPlace[InPlace];
    std::vector<std::uint32_t> FHeap; // holds the limbs whenever there are more than InPlace
};
