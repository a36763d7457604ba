#pragma once

// The clipboard's text, for the backend's paste and for the Windows test helpers.
#include "Win32Handle.h"

#include <optional>
#include <string>

// Tries to open the clipboard that the test helpers make, 20 ms apart: five seconds.
constexpr int ClipboardAttempts = 250;

// The clipboard, open while this lives. Another program may hold it for a moment (Wine's own,
// passing it to X): Attempts tries, 20 ms apart, before giving up.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND Owner, int Attempts = 1);
    ~TOpenClipboard();
    TOpenClipboard(const TOpenClipboard &) = delete;
    TOpenClipboard &operator=(const TOpenClipboard &) = delete;
    bool IsOpen() const { return FOpen; }

    // The text on the clipboard, or nothing when it holds none.
    std::optional<std::wstring> Text() const;
    // Replaces what the clipboard holds with Text; false when Windows refuses.
    bool SetText(const std::wstring &Text) const;

private:
    bool FOpen = false;
};
