// The application object: the forms it owns, the event loop and the error box, over the
// platform's application half.
#include "Forms.h"

#include "Platform.h"

#include <cstdio>

// Never destroyed: when an error ends the program early, the forms and the toolkit are left to the
// operating system, because the toolkit's own statics may be gone by the time static destructors run.
TApplication *const Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize()
{
    if (!Platform::IsInitialized())
        Platform::Initialize();
}

void TApplication::ShutDown()
{
    DestroyComponents();
    Platform::ShutDown();
}

void TApplication::Run()
{
    Framework::RequireInitialized();
    if (FMainForm) {
        FMainForm->Show();
        Platform::RunEventLoop();
    }
    // The loop is over: free the forms, then the toolkit, while all of it still exists.
    ShutDown();
}

void TApplication::Terminate() { Platform::QuitEventLoop(); }

// The program's name is asked for here, when an error shows, never while statics are made: no
// backend call comes before main (Platform.h, the order of calls).
void TApplication::ShowException(const Exception &E)
{
    const AnsiString Title = Platform::ProgramName();
    if (!Platform::IsInitialized()) {
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), E.Message().c_str());
        return;
    }
    Platform::ShowErrorBox(Title, E.Message(), FMainForm ? &FMainForm->Handle() : nullptr);
}

void TApplication::HandleException(TObject *)
{
    try {
        throw;
    } catch (const Exception &E) {
        ShowException(E);
    } catch (...) {
        ShowException(Exception(""));
    }
}

void TApplication::ComponentRemoved(TComponent *Component)
{
    if (Component == FMainForm)
        FMainForm = nullptr;
}

bool RunShowingErrors(TObject *Sender, const std::function<void()> &Steps) noexcept
{
    try {
        Steps();
        return true;
    } catch (...) {
        try {
            Application->HandleException(Sender);
        } catch (...) {
            // the error display itself failed; there is nothing left to show it with
        }
        return false;
    }
}

namespace Framework {

void RequireInitialized()
{
    if (!Platform::IsInitialized())
        throw Exception("Application->Initialize() wurde nicht aufgerufen.");
}

void RunEventHandler(TObject *Sender, const std::function<void()> &Handler) noexcept
{
    RunShowingErrors(Sender, Handler);
}

void FormClosed(TForm &Form) noexcept
{
    if (Application->MainForm() == &Form)
        Application->Terminate();
}

} // namespace Framework
