#include "FormClass.h"

#include "FormProcedure.h"

namespace {

const wchar_t FormClassName[] = L"TForm";
ATOM FormClass = 0;

} // namespace

bool RegisterFormClass()
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = FormProcedure;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = FormClassName;
    FormClass = RegisterClassExW(&Class);
    return FormClass != 0;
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
    return CreateWindowExW(0, FormClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), &Handle);
}
