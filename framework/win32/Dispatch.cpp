/*
 * Messages outside a form go straight to dispatch; those that IsDialogMessageW processes must not
 * be dispatched again.
 */
#include "Dispatch.h"

#include "FormClass.h"

void DispatchThroughForms(MSG &Message)
{
    HWND Root = Message.hwnd ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
    if (Root && IsFormWindow(Root) && IsDialogMessageW(Root, &Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}
