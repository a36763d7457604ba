#include "app/Program.h"

#include "ui/TForm1.h"

int RunProgram()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception &E) {
        Application->ShowException(E);
        return 1; // a failed start is not a success
    } catch (...) {
        try {
            throw Exception("");
        } catch (const Exception &E) {
            Application->ShowException(E);
        }
        return 1;
    }
    return 0;
}
