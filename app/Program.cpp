#include "app/Program.h"

#include "ui/TForm1.h"

int RunProgram()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        // The framework's one way to show an error: an Exception's message, anything else as
        // the error box without a message.
        Application->HandleException(nullptr);
        return 1; // a failed start is not a success
    }
    return 0;
}
