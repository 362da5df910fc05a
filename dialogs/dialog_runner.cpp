#include "dialogs/dialog_runner.h"

#include "dialogs/dialog_fields.h"

namespace {

void show_in_control(void* dialog, int, const DialogField& field, double value) {
    show_field(static_cast<HWND>(dialog), field.id, value, field.format);
}

// The window does not say why; pointing at the field is enough.
const char* read_from_control(void* dialog, int, const DialogField& field, double* setting) {
    return read_field(static_cast<HWND>(dialog), field.id, setting) ? nullptr : "refused";
}

// What Windows programs do when a field is refused: a beep, and the field
// focused with its text selected, ready to be typed over.
void point_at_refused_field(HWND dialog, int id) {
    MessageBeep(MB_OK);
    HWND field = GetDlgItem(dialog, id);
    if (!field) return;
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

// The dialog's resources live in the module that made its owner.
HINSTANCE owner_instance(HWND owner) {
    return owner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE)) : nullptr;
}

}  // namespace

int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure) {
    INT_PTR result = DialogBoxParamA(owner_instance(owner), template_name, owner, procedure, 0);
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
        case IDOK: {
            const DialogRefusal refusal = confirm_dialog_fields(table, state, read_from_control, dialog);
            if (refusal.field >= 0) {
                point_at_refused_field(dialog, table.fields[refusal.field].id);
                return FALSE;
            }
            EndDialog(dialog, 0);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
