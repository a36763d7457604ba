// The window property that leads from a window to its handle; a property, unlike the user data,
// cannot clash with what a standard control keeps.
#include "Win32Handle.h"

namespace {

const wchar_t HandleProperty[] = L"TWidgetHandle";

} // namespace

bool AttachHandle(HWND Window, TWidgetHandle &Handle)
{
    if (!SetPropW(Window, HandleProperty, &Handle))
        return false;
    Handle.Window = Window;
    return true;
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
