#include "app/Program.h"

#include "ui/TForm1.h"

int RunProgram()
{
    // Whatever escapes the start or the event loop is shown as the framework shows an event's
    // error: an Exception's message, anything else as the error box without a message.
    const bool Ran = RunShowingErrors(nullptr, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
    return Ran ? 0 : 1; // a failed start is not a success
}
