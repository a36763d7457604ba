#pragma once

// The clipboard's text, for the backend's paste and for the Windows test helpers.
#include "Win32Owned.h"

#include <optional>
#include <string>

// The clipboard, open while this lives. Another program may hold it for a moment (Wine's own,
// passing it to X): Attempts tries, 20 ms apart, before it raises EWin32Error.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND Owner, int Attempts = 1);
    ~TOpenClipboard();
    TOpenClipboard(const TOpenClipboard &) = delete;
    TOpenClipboard &operator=(const TOpenClipboard &) = delete;

    // The text on the clipboard, or nothing when it holds none; raises EWin32Error when its text
    // cannot be read.
    std::optional<std::wstring> Text() const;
};

// Memory of GlobalAlloc, the clipboard's data, locked while this lives; raises EWin32Error when
// Windows gives no pointer to it.
class TLockedMemory {
public:
    explicit TLockedMemory(HGLOBAL Data);
    ~TLockedMemory() { GlobalUnlock(FData); }
    TLockedMemory(const TLockedMemory &) = delete;
    TLockedMemory &operator=(const TLockedMemory &) = delete;
    void *Get() const { return FPointer; }

private:
    HGLOBAL FData;
    void *FPointer;
};
