#include "dialogs/dialog_runner.h"

#include "app/shell_state.h"
#include "dialogs/dialog_fields.h"

namespace {

void show_in_control(void* dialog, int, const DialogField& field, double value) {
    show_field(static_cast<HWND>(dialog), field.id, value, field.format);
}

const char* read_from_control(void* dialog, int, const DialogField& field, double* setting) {
    return read_field(static_cast<HWND>(dialog), field.id, setting) ? nullptr : "not a number";
}

}  // namespace

int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure) {
    INT_PTR result = DialogBoxParamA(app_instance, template_name, owner, procedure, 0);
    if (result == -1) {
        MessageBoxA(owner, "Unable to display dialog", "Sysytem error", MB_ICONERROR);
        PostQuitMessage(0);
        return 1;
    }
    return static_cast<int>(result);
}

INT_PTR handle_parameter_dialog(HWND dialog, UINT message, WPARAM wparam, const DialogTable& table) {
    DialogState state = window_dialog_state();
    switch (message) {
    case WM_INITDIALOG:
        show_dialog_fields(table, state, show_in_control, dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            if (confirm_dialog_fields(table, state, read_from_control, dialog).field >= 0) return FALSE;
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
