#pragma once

// The clipboard's text, for the backend's paste and for the Windows test helpers.
#include "Win32Handle.h"

#include <optional>
#include <string>

// Tries to open the clipboard that the test helpers make, 20 ms apart: five seconds.
constexpr int ClipboardAttempts = 250;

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
    // Replaces what the clipboard holds with Text; raises EWin32Error when Windows refuses.
    void SetText(const std::wstring &Text) const;
};
