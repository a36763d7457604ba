#pragma once

// Owners of what Windows hands out and wants back: GDI objects, icons, windows, hooks, device
// contexts. Each frees its handle once, where it ends, so that no path forgets it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <type_traits>

// Frees a handle with Free, the function that Windows names for its kind.
template <auto Free>
struct TFreedWith {
    template <typename THandle>
    void operator()(THandle Handle) const
    {
        Free(Handle);
    }
};
template <typename THandle, auto Free>
using TOwned = std::unique_ptr<std::remove_pointer_t<THandle>, TFreedWith<Free>>;

// A font, brush or bitmap made by this program.
using TOwnedFont = TOwned<HFONT, DeleteObject>;
using TOwnedBrush = TOwned<HBRUSH, DeleteObject>;
using TOwnedBitmap = TOwned<HBITMAP, DeleteObject>;
using TOwnedIcon = TOwned<HICON, DestroyIcon>;
using TOwnedWindow = TOwned<HWND, DestroyWindow>;
using TOwnedHook = TOwned<HHOOK, UnhookWindowsHookEx>;
// A memory device context of CreateCompatibleDC.
using TMemoryDc = TOwned<HDC, DeleteDC>;

// The device context of a window, or of the screen for nullptr, while this lives.
class TWindowDc {
public:
    explicit TWindowDc(HWND Window) : FWindow(Window), FContext(GetDC(Window)) {}
    ~TWindowDc()
    {
        if (FContext)
            ReleaseDC(FWindow, FContext);
    }
    TWindowDc(const TWindowDc &) = delete;
    TWindowDc &operator=(const TWindowDc &) = delete;
    HDC Get() const { return FContext; }

private:
    HWND FWindow;
    HDC FContext;
};

// Object selected into Context while this lives; the previous one is selected back.
class TSelection {
public:
    TSelection(HDC Context, HGDIOBJ Object) : FContext(Context), FPrevious(SelectObject(Context, Object)) {}
    ~TSelection() { SelectObject(FContext, FPrevious); }
    TSelection(const TSelection &) = delete;
    TSelection &operator=(const TSelection &) = delete;

private:
    HDC FContext;
    HGDIOBJ FPrevious;
};
