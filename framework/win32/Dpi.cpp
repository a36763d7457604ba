// Density of the monitor a window is on. GetDpiForWindow exists from Windows 10 on; older systems
// and Wine without it have one density for the whole screen.
#include "Dpi.h"

namespace {

using TGetDpiForWindow = UINT(WINAPI *)(HWND);

TGetDpiForWindow GetDpiForWindowFunction()
{
    static const TGetDpiForWindow Function = [] {
        const FARPROC Address = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
        return reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void (*)()>(Address));
    }();
    return Function;
}

} // namespace

int DpiOf(HWND Window)
{
    if (const TGetDpiForWindow GetDpiForWindow = GetDpiForWindowFunction(); GetDpiForWindow && Window)
        if (const UINT Dpi = GetDpiForWindow(Window); Dpi != 0)
            return static_cast<int>(Dpi);
    const int Dpi = GetDeviceCaps(TWindowDc(nullptr).Get(), LOGPIXELSY);
    return Dpi > 0 ? Dpi : 96;
}
