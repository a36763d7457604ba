// hold-file PATH: opens the file PATH for reading as a virus scanner does, letting others read it
// but neither write, rename nor remove it, and holds it until its standard input ends. Prints
// "held" once the file is open, for the installer's test. Exit code 1: the file cannot be opened.
#include <windows.h>

#include <cstdio>

int wmain(int ArgumentCount, wchar_t **Arguments)
{
    if (ArgumentCount != 2)
        return 2;
    const HANDLE File = CreateFileW(Arguments[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char Buffer[256];
    DWORD Read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), Buffer, sizeof Buffer, &Read, nullptr) && Read > 0) {}
    CloseHandle(File);
    return 0;
}
