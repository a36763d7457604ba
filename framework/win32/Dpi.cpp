// Density of the monitor a window is on. GetDpiForWindow exists from Windows 10 on; older systems
// and Wine without it have one density for the whole screen.
#include "Dpi.h"

#include "FormClass.h"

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
    // The density a form was told of when it moved, which the window need not report yet.
    if (HWND Root = Window ? GetAncestor(Window, GA_ROOT) : nullptr; Root && IsFormWindow(Root))
        if (const TWidgetHandle *Form = FormHandleOf(Root); Form && Form->Dpi != 0)
            return Form->Dpi;
    if (const TGetDpiForWindow GetDpiForWindow = GetDpiForWindowFunction(); GetDpiForWindow && Window)
        if (const UINT Dpi = GetDpiForWindow(Window); Dpi != 0)
            return static_cast<int>(Dpi);
    const int Dpi = GetDeviceCaps(TWindowDc(nullptr).Get(), LOGPIXELSY);
    return Dpi > 0 ? Dpi : 96;
}
