/*
 * Reads the clipboard's Unicode text: the constructor opens the clipboard, Text() copies the
 * string while its memory is locked, and the destructor closes it.
 */
#include "Clipboard.h"

#include "Win32Error.h"

TLockedMemory::TLockedMemory(HGLOBAL Data) : FData(Data), FPointer(GlobalLock(Data))
{
    if (!FPointer)
        RaiseLastError("Windows hat den Inhalt der Zwischenablage nicht freigegeben");
}

TOpenClipboard::TOpenClipboard(HWND Owner, int Attempts)
{
    for (int Attempt = 0; !OpenClipboard(Owner); ++Attempt) {
        // Checked before the sleep, so the last failure raises at once: Attempts 3 means three
        // tries and two sleeps.
        if (Attempt + 1 >= Attempts)
            RaiseLastError("Windows hat die Zwischenablage nicht geöffnet");
        Sleep(20);
    }
}

TOpenClipboard::~TOpenClipboard() { CloseClipboard(); }

std::optional<std::wstring> TOpenClipboard::Text() const
{
    HANDLE Data = GetClipboardData(CF_UNICODETEXT);
    if (!Data)
        return std::nullopt; // no text on it
    const TLockedMemory Locked(Data);
    return std::wstring(static_cast<const wchar_t *>(Locked.Get()));
}
