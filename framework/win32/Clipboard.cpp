#include "Clipboard.h"

#include <cstring>

TOpenClipboard::TOpenClipboard(HWND Owner, int Attempts)
{
    for (int Attempt = 0; Attempt < Attempts && !FOpen; ++Attempt) {
        if (Attempt > 0)
            Sleep(20);
        FOpen = OpenClipboard(Owner) != FALSE;
    }
}

TOpenClipboard::~TOpenClipboard()
{
    if (FOpen)
        CloseClipboard();
}

std::optional<std::wstring> TOpenClipboard::Text() const
{
    std::optional<std::wstring> Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT))
        if (const auto *Locked = static_cast<const wchar_t *>(GlobalLock(Data))) {
            Text = std::wstring(Locked);
            GlobalUnlock(Data);
        }
    return Text;
}

bool TOpenClipboard::SetText(const std::wstring &Text) const
{
    const SIZE_T Bytes = (Text.size() + 1) * sizeof(wchar_t);
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    if (!Memory)
        return false;
    std::memcpy(GlobalLock(Memory), Text.c_str(), Bytes);
    GlobalUnlock(Memory);
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, Memory))
        return true; // the clipboard owns the memory now
    GlobalFree(Memory);
    return false;
}
