#pragma once

// What every floor window shares: its window class, the end of the run when its window is closed,
// and the message loop.
#include <windows.h>

// The window class of a floor: the button-face background and the arrow cursor, as the program's.
inline bool RegisterFloorClass(HINSTANCE Instance, const wchar_t *Name, WNDPROC Procedure)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = Procedure;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = Name;
    return RegisterClassExW(&Class) != 0;
}

// A floor's window procedure, or the rest of one: closing the window ends the program.
inline LRESULT CALLBACK FloorDefault(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

inline int RunMessageLoop()
{
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
