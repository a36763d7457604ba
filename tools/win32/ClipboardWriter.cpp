/*
 * Copies a text into movable global memory and hands the block to the clipboard, which the caller
 * has already opened; if a step before the handover fails, the block's owner frees it.
 */
#include "ClipboardWriter.h"

#include "framework/win32/Win32Error.h"

#include <cstring>

namespace {

// Memory of GlobalAlloc until the clipboard takes it.
using TOwnedGlobal = TOwned<HGLOBAL, GlobalFree>;

} // namespace

void PutTextOnClipboard(const TOpenClipboard &, const std::wstring &Text)
{
    // The terminating zero counts too: with a two-byte wchar_t, "ab" takes 6 bytes.
    const SIZE_T Bytes = (Text.size() + 1) * sizeof(wchar_t);
    TOwnedGlobal Memory(GlobalAlloc(GMEM_MOVEABLE, Bytes));
    if (!Memory)
        RaiseLastError("Windows hat keinen Speicher für die Zwischenablage gegeben");
    std::memcpy(TLockedMemory(Memory.get()).Get(), Text.c_str(), Bytes);
    // Emptied only once the copy is ready, so a failed allocation leaves the old contents in
    // place.
    if (!EmptyClipboard())
        RaiseLastError("Windows hat die Zwischenablage nicht geleert");
    if (!SetClipboardData(CF_UNICODETEXT, Memory.get()))
        RaiseLastError("Windows hat den Text nicht in die Zwischenablage gelegt");
    Memory.release(); // the clipboard owns it now
}
