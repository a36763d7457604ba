#pragma once

#include "Controls.h"
#include "FormBinding.h"
#include "FormReader.h"
#include "runtime/Exception.h"

#include <functional>

// A top-level window whose controls come from its form description. Left, Top, Width and Height
// are its outer frame's, frame included (Platform::SetBounds states the rule). Caption is its
// title.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent *AOwner);

    AnsiString Caption() const { return GetText(); }
    void SetCaption(const AnsiString &Value) { SetText(Value); }

    // The picture in the window's title bar and task switcher.
    void SetIcon(const TIcon &Icon);

    // Shows the window and gives the focus to the first control in tab order that has a tab stop.
    void Show();
};

// Creates a form of class T with its description read, like TApplication::CreateForm but for
// any owner. The class declares its binding with a function FormBindingOf(const T *).
template <typename T>
T *CreateFormOf(TComponent *Owner)
{
    auto Form = std::make_unique<T>(Owner);
    ReadFormDescription(*Form, FormBindingOf(static_cast<const T *>(nullptr)));
    return Form.release();
}

// The application: owns the forms, runs the event loop and shows errors.
class TApplication : public TComponent {
public:
    TApplication();

    // Connects to the desktop. Raises Exception when there is no display to show a window on.
    void Initialize();

    // Creates a form owned by the application and stores it in Reference; the first form
    // created this way is the main form.
    template <typename T>
    void CreateForm(T *&Reference)
    {
        Reference = CreateFormOf<T>(this);
        if (!FMainForm)
            FMainForm = Reference;
    }

    // Shows the main form and handles events until it is closed, then frees the forms; closing
    // any other form ends nothing.
    void Run();
    // Ends the event loop.
    void Terminate();

    TForm *MainForm() const { return FMainForm; }

    // The standard error box: modal to the main form, with the error icon, the message and an OK
    // button, titled with the program's name. Before the desktop is reached, the message goes to
    // standard error.
    void ShowException(const Exception &E);
    // Shows the exception being handled; for one not derived from Exception, an empty message.
    void HandleException(TObject *Sender);

protected:
    void ComponentRemoved(TComponent *Component) override;

private:
    void ShutDown();
    TForm *FMainForm = nullptr;
};

extern TApplication *const Application;

// Runs Steps and shows whatever they throw through Application->HandleException, for Sender;
// should showing it fail in turn, there is nothing left to show that with, and it goes no
// further either. False when Steps threw. The one place that catches the program's errors:
// every event handler and the entry function's start-up run through it.
bool RunShowingErrors(TObject *Sender, const std::function<void()> &Steps) noexcept;
