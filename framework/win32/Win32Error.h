#pragma once

// What a Windows call that failed raises, so that the message says what Windows refused and why.
#include "Win32Owned.h"

#include "runtime/Exception.h"

// A Windows call failed: the German sentence of what was refused, with Windows' error code and,
// where Windows has one, its text for the code, e.g. „Windows hat die Schrift nicht angelegt
// (Fehler 8: Not enough memory resources are available to process this command).“
class EWin32Error : public Exception {
public:
    EWin32Error(const char *What, DWORD Code);
    DWORD Code() const noexcept { return FCode; }

private:
    DWORD FCode;
};

// Raises EWin32Error for What with the code that the call which just failed left behind. What is a
// fixed text, so that nothing runs between the failure and the reading of its code. GDI's calls
// may fail without setting a code: their callers clear it first (SetLastError(0), no call to the
// system), so that the message says 0 rather than the code of an older failure.
[[noreturn]] void RaiseLastError(const char *What);
