#include "Clipboard.h"

#include "Win32Error.h"

#include <cstring>

namespace {

// Memory of GlobalAlloc until the clipboard takes it.
using TOwnedGlobal = TOwned<HGLOBAL, GlobalFree>;

// Data locked while this lives; raises EWin32Error when Windows gives no pointer to it.
class TLocked {
public:
    explicit TLocked(HGLOBAL Data) : FData(Data), FPointer(GlobalLock(Data))
    {
        if (!FPointer)
            RaiseLastError("Windows hat den Inhalt der Zwischenablage nicht freigegeben");
    }
    ~TLocked() { GlobalUnlock(FData); }
    TLocked(const TLocked &) = delete;
    TLocked &operator=(const TLocked &) = delete;
    void *Get() const { return FPointer; }

private:
    HGLOBAL FData;
    void *FPointer;
};

} // namespace

TOpenClipboard::TOpenClipboard(HWND Owner, int Attempts)
{
    for (int Attempt = 0; !OpenClipboard(Owner); ++Attempt) {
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
    const TLocked Locked(Data);
    return std::wstring(static_cast<const wchar_t *>(Locked.Get()));
}

void TOpenClipboard::SetText(const std::wstring &Text) const
{
    const SIZE_T Bytes = (Text.size() + 1) * sizeof(wchar_t);
    TOwnedGlobal Memory(GlobalAlloc(GMEM_MOVEABLE, Bytes));
    if (!Memory)
        RaiseLastError("Windows hat keinen Speicher für die Zwischenablage gegeben");
    std::memcpy(TLocked(Memory.get()).Get(), Text.c_str(), Bytes);
    if (!EmptyClipboard())
        RaiseLastError("Windows hat die Zwischenablage nicht geleert");
    if (!SetClipboardData(CF_UNICODETEXT, Memory.get()))
        RaiseLastError("Windows hat den Text nicht in die Zwischenablage gelegt");
    Memory.release(); // the clipboard owns it now
}
