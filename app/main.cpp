// The entry function: start the application, create the main window, run until it is closed.
// It is the last line of error display for anything that escapes those steps.
#include "ui/TForm1.h"

int main()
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
