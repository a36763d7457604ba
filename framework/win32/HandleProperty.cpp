// The window property that leads from a window to its handle; a property, unlike the user data,
// cannot clash with what a standard control keeps.
#include "Win32Handle.h"

namespace {

const wchar_t HandleProperty[] = L"TWidgetHandle";

} // namespace

void AttachHandle(HWND Window, TWidgetHandle &Handle)
{
    Handle.Window = Window;
    SetPropW(Window, HandleProperty, &Handle);
}

void DetachHandle(TWidgetHandle &Handle)
{
    RemovePropW(Handle.Window, HandleProperty);
    Handle.Window = nullptr;
}

TWidgetHandle *HandleOf(HWND Window)
{
    return Window ? static_cast<TWidgetHandle *>(GetPropW(Window, HandleProperty)) : nullptr;
}

TControl *ControlOf(HWND Window)
{
    const TWidgetHandle *Handle = HandleOf(Window);
    return Handle ? &Handle->Control() : nullptr;
}

TWidgetHandle *ParentOf(const TWidgetHandle &Handle)
{
    return Handle.Window ? HandleOf(GetParent(Handle.Window)) : Handle.WaitingParent;
}
