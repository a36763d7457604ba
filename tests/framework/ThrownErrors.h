#pragma once

// What program code may throw where the framework catches it, and what the error display shows
// for each: an Exception its message, anything else nothing.
#include "runtime/Exception.h"

#include <functional>
#include <new>
#include <stdexcept>

struct TThrownError {
    const char *What;
    std::function<void()> Throw;
    const char *Shown;
};

inline const TThrownError ThrownErrors[] = {
    {"an Exception", [] { throw Exception("Etwas ging schief."); }, "Etwas ging schief."},
    {"a derived error", [] { throw EConvertError("„x“ ist keine gültige Zahl."); }, "„x“ ist keine gültige Zahl."},
    {"a standard exception", [] { throw std::runtime_error("intern"); }, ""},
    {"no memory", [] { throw std::bad_alloc(); }, ""},
    {"something else", [] { throw 42; }, ""},
};
