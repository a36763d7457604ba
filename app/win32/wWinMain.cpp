// The program's entry point as a Windows GUI program with the Unicode start-up code: it takes
// nothing from the command line or the show state, as on Linux.
#include "app/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Tells the installer and the uninstaller (packaging/windows/zahlsumme.nsi looks for the same
    // name) that Zahlsumme runs, so that they ask to close it before they replace or remove its
    // files. The handle stays open on purpose: Windows closes it when the process ends, however it
    // ends. A second copy opens the same mutex, which stays until the last copy has ended.
    [[maybe_unused]] const HANDLE Running = CreateMutexW(nullptr, FALSE, L"de.zahlsumme.Zahlsumme.Running");
    return RunProgram();
}
