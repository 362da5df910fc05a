#include "dialogs/dialog_runner.h"

#include "app/shell_state.h"

int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure) {
    INT_PTR result = DialogBoxParamA(app_instance, template_name, owner, procedure, 0);
    if (result == -1) {
        MessageBoxA(owner, "Unable to display dialog", "Sysytem error", MB_ICONERROR);
        PostQuitMessage(0);
        return 1;
    }
    return static_cast<int>(result);
}

INT_PTR handle_parameter_dialog(HWND dialog, UINT message, WPARAM wparam, void (*show)(HWND),
                                bool (*confirm)(HWND)) {
    switch (message) {
    case WM_INITDIALOG:
        show(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            if (!confirm(dialog)) return FALSE;
            EndDialog(dialog, 0);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
