#pragma once

// Owners of what Windows hands out and wants back: GDI objects, icons, windows, hooks, device
// contexts, COM interfaces. Each frees its handle once, where it ends, so that no path forgets it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <oleauto.h>

#include <memory>
#include <type_traits>

struct TGdiObjectDeleter {
    void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
};
// A font, brush or bitmap made by this program.
template <typename THandle>
using TOwnedGdi = std::unique_ptr<std::remove_pointer_t<THandle>, TGdiObjectDeleter>;
using TOwnedFont = TOwnedGdi<HFONT>;
using TOwnedBrush = TOwnedGdi<HBRUSH>;
using TOwnedBitmap = TOwnedGdi<HBITMAP>;

struct TIconDeleter {
    void operator()(HICON Icon) const { DestroyIcon(Icon); }
};
using TOwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDeleter>;

struct TWindowDeleter {
    void operator()(HWND Window) const { DestroyWindow(Window); }
};
using TOwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDeleter>;

struct THookDeleter {
    void operator()(HHOOK Hook) const { UnhookWindowsHookEx(Hook); }
};
using TOwnedHook = std::unique_ptr<std::remove_pointer_t<HHOOK>, THookDeleter>;

// A memory device context of CreateCompatibleDC.
struct TMemoryDcDeleter {
    void operator()(HDC Context) const { DeleteDC(Context); }
};
using TMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, TMemoryDcDeleter>;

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

// A COM interface pointer that holds one reference.
struct TComReleaser {
    template <typename TInterface>
    void operator()(TInterface *Interface) const
    {
        Interface->Release();
    }
};
template <typename TInterface>
using TComPtr = std::unique_ptr<TInterface, TComReleaser>;

// A string of COM's automation (OLE) allocator.
struct TBstrDeleter {
    void operator()(BSTR Text) const { SysFreeString(Text); }
};
using TOwnedBstr = std::unique_ptr<OLECHAR, TBstrDeleter>;
