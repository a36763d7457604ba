#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// All cores.
inline unsigned AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }

// Workers for checks that allocate for most values (FormatFloat returns a string, and long
// results leave the small-string buffer). Windows' C runtime takes every allocation from one
// process heap under one lock; under Wine, 10 million random floats took 12 s on one worker,
// 16 s on two, 18 s on four and 241 s on fifteen, nearly all of it spent waiting for that lock.
// Elsewhere the allocator keeps per-thread caches and all cores help.
inline unsigned AllocatingWorkers()
{
#if defined(_WIN32)
    return 1;
#else
    return AllCores();
#endif
}

// Runs Check(Index) for every Index below Count on Threads workers and returns what the first few
// failing checks said; empty when all passed. Check returns a description of a mismatch or
// nothing. Each worker calls its own copy of Check, so that a check may keep scratch space of
// its own in itself (not thread_local: a thread_local string crashed in its destructor at
// thread exit in the MinGW build under Wine); what it shares with the others must be safe to
// use from several threads at once.
template <typename TCheck>
std::vector<std::string> Failures(std::uint64_t Count, const TCheck &Check, unsigned Threads = AllCores())
{
    constexpr std::size_t Reported = 5;
    std::vector<std::vector<std::string>> Found(Threads);
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T)
        Workers.emplace_back([&, T] {
            TCheck OwnCheck = Check;
            for (std::uint64_t Index = T; Index < Count && Found[T].size() < Reported; Index += Threads)
                if (std::optional<std::string> Failure = OwnCheck(Index))
                    Found[T].push_back(std::move(*Failure));
        });
    std::vector<std::string> All;
    for (unsigned T = 0; T < Threads; ++T) {
        Workers[T].join();
        All.insert(All.end(), Found[T].begin(), Found[T].end());
    }
    All.resize(std::min(All.size(), Reported));
    return All;
}

// Reports each failure that Failures found as a failure of the running test.
inline void ExpectNoFailures(const std::vector<std::string> &Found)
{
    for (const std::string &Failure : Found)
        ADD_FAILURE() << Failure;
}

// A well-mixed 64-bit number for each index (SplitMix64), so that every thread draws its own
// part of one reproducible random sequence.
inline std::uint64_t RandomBits(std::uint64_t Index, std::uint64_t Stream)
{
    std::uint64_t Z = Index * 0x9E3779B97F4A7C15u + Stream * 0xD1B54A32D192ED03u + 0x632BE59BD9B4E019u;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
    return Z ^ (Z >> 31);
}
