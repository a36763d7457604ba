#pragma once

// The clipboard as the Windows tests and their helpers fill it: the backend only reads it.
#include "framework/win32/Clipboard.h"

#include <string>

// Tries to open the clipboard that the test helpers make, 20 ms apart: five seconds.
constexpr int ClipboardAttempts = 250;

// Replaces what the clipboard holds with Text; raises EWin32Error when Windows refuses.
void PutTextOnClipboard(const TOpenClipboard &Opened, const std::wstring &Text);
