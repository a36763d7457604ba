#include "FormClass.h"

#include "Appearance.h"
#include "Dpi.h"
#include "FormProcedure.h"
#include "Win32Error.h"

namespace {

ATOM FormClass = 0;

} // namespace

const wchar_t FormClassName[] = L"TForm";

bool RegisterFormClass()
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = FormProcedure;
    Class.cbWndExtra = FormHandleSlot + sizeof(TWidgetHandle *);
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = FormClassName;
    FormClass = RegisterClassExW(&Class);
    return FormClass != 0;
}

TWidgetHandle *FormHandleOf(HWND Window)
{
    return reinterpret_cast<TWidgetHandle *>(GetWindowLongPtrW(Window, FormHandleSlot));
}

bool IsFormClassRegistered() { return FormClass != 0; }

void UnregisterFormClass()
{
    if (FormClass)
        UnregisterClassW(FormClassName, GetModuleHandleW(nullptr));
    FormClass = 0;
}

bool IsFormWindow(HWND Window) { return FormClass != 0 && GetClassLongPtrW(Window, GCW_ATOM) == FormClass; }

HWND CreateFormWindow(TWidgetHandle &Handle)
{
    // At its designed place for the screen's density, with its title: nothing is moved or set
    // again before it is shown.
    const int Dpi = DpiOf(nullptr);
    const TControl &Form = Handle.Control();
    HWND Window =
        CreateWindowExW(Handle.ExStyle, Handle.ClassName, Handle.Text.c_str(), Handle.Style,
                        FromDesign(Form.Left(), Dpi), FromDesign(Form.Top(), Dpi), FromDesign(Form.Width(), Dpi),
                        FromDesign(Form.Height(), Dpi), nullptr, nullptr, GetModuleHandleW(nullptr), &Handle);
    if (!Window)
        RaiseLastError("Windows hat das Fenster nicht angelegt");
    Handle.ClassName = nullptr;
    Handle.Text.clear(); // the window holds it now
    // A monitor of another density than the screen's: laid out for that one.
    if (DpiOf(Window) != Dpi)
        PlaceWindow(Handle);
    return Window;
}
