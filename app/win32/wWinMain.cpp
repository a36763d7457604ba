// The program's entry point as a Windows GUI program with the Unicode start-up code: it takes
// nothing from the command line or the show state, as on Linux.
#include "app/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return RunProgram();
}
