// The application's half on Win32: the window class and the message loop.
#include "Dispatch.h"
#include "FormClass.h"
#include "SharedFonts.h"
#include "WaitingWindow.h"
#include "Win32Error.h"
#include "runtime/win32/WideText.h"

#include "framework/Platform.h"
#include "runtime/Exception.h"

#include <commctrl.h>

#include <string>

namespace Platform {

void Initialize()
{
    INITCOMMONCONTROLSEX Controls{};
    Controls.dwSize = sizeof Controls;
    Controls.dwICC = ICC_STANDARD_CLASSES;
    if (!InitCommonControlsEx(&Controls))
        RaiseLastError("Windows hat die Steuerelemente nicht bereitgestellt");
    if (!RegisterFormClass())
        RaiseLastError("Windows hat die Fensterklasse des Programms nicht angenommen");
}

bool IsInitialized() { return IsFormClassRegistered(); }

void RunEventLoop()
{
    MSG Message{};
    for (;;) {
        const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
        if (Got == 0)
            return; // QuitEventLoop
        // Without a message the program would end as if its window had been closed.
        if (Got < 0)
            RaiseLastError("Windows hat die Nachrichten des Programms nicht geliefert");
        DispatchThroughForms(Message);
    }
}

void QuitEventLoop() { PostQuitMessage(0); }

void ShutDown()
{
    // The forms and their controls are gone.
    DestroyWaitingWindow();
    UnregisterFormClass();
    FreeSharedFonts();
}

AnsiString ProgramName()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length < Path.size()) {
            Path.resize(Length);
            break;
        }
        Path.resize(Path.size() * 2); // a long path: try again with room for it
    }
    std::wstring Name = Path.substr(Path.find_last_of(L"\\/") + 1);
    if (const std::size_t Dot = Name.find_last_of(L'.');
        Dot != std::wstring::npos && Dot > 0 &&
        CompareStringOrdinal(Name.c_str() + Dot, -1, L".exe", -1, TRUE) == CSTR_EQUAL)
        Name.resize(Dot);
    return FromWide(Name);
}

} // namespace Platform
