// set-clipboard: puts its standard input, UTF-8, on the Windows clipboard as text, for the
// end-to-end tests of the Windows build. Under Wine a text put on the X clipboard reaches the
// program's clipboard only some time later; set here, it is there before the program pastes.
#include "ClipboardWriter.h"

#include "runtime/Exception.h"
#include "runtime/win32/WideText.h"

#include <cstdio>
#include <string>

namespace {

std::string ReadInput()
{
    std::string Input;
    char Buffer[65536];
    DWORD Read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), Buffer, sizeof Buffer, &Read, nullptr) && Read > 0)
        Input.append(Buffer, Read);
    return Input;
}

} // namespace

int wmain()
{
    try {
        const std::wstring Text = ToWide(ReadInput());
        PutTextOnClipboard(TOpenClipboard(nullptr, ClipboardAttempts), Text);
        return 0;
    } catch (const Exception &Error) {
        std::fprintf(stderr, "set-clipboard: %s\n", Error.Message().c_str());
        return 1;
    }
}
