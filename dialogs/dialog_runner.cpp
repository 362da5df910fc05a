/*
 * Shows the parameter dialogs modally and handles the messages they share through their
 * DialogTable. WM_INITDIALOG shows each field with show_in_control. OK passes read_from_control to
 * confirm_dialog_fields, which gives the first refused field's index and reason. A refusal beeps,
 * selects the field and shows a balloon tip, and the dialog stays open. The state edited is taken
 * from window_dialog_state at each message.
 */
#include "dialogs/dialog_runner.h"

#include "dialogs/dialog_fields.h"

namespace {

void show_in_control(void* dialog, int, const DialogField& field, double value) {
    show_field(static_cast<HWND>(dialog), field.id, value, field.format);
}

// The field's text as OK reads it, with the reason when it is refused.
const char* read_from_control(void* dialog, int, const DialogField& field, double* setting) {
    // Starts empty, so a control that cannot be read is judged by parse_field as empty text.
    char text[kFieldTextSize] = "";
    GetDlgItemTextA(static_cast<HWND>(dialog), field.id, text, kFieldTextSize);
    const char* reason = nullptr;
    // Null means the field was taken; a refusal without its own reason reads "not a number".
    return parse_field(text, setting, &reason) ? nullptr : (reason ? reason : "not a number");
}

// The reason, ASCII as the rules write it, in the tip's wide characters.
constexpr int kTipTextSize = 128;
void widen(const char* text, WCHAR (&wide)[kTipTextSize]) {
    int i = 0;
    // Copies byte by byte, so only ASCII converts correctly; longer reasons are cut to their first
    // 127 characters.
    for (; text[i] && i < kTipTextSize - 1; ++i) wide[i] = static_cast<WCHAR>(static_cast<unsigned char>(text[i]));
    wide[i] = 0;
}

}  // namespace

void point_at_refused_field(HWND dialog, int id, const char* reason) {
    MessageBeep(MB_OK);
    HWND field = GetDlgItem(dialog, id);
    // With no control of that id, only the beep is given.
    if (!field) return;
    SetFocus(field);
    // The range 0 to -1 selects the whole text, so typing replaces it.
    SendMessageA(field, EM_SETSEL, 0, -1);
    WCHAR text[kTipTextSize];
    widen(reason, text);
    EDITBALLOONTIP tip{};
    tip.cbStruct = sizeof tip;
    tip.pszTitle = L"This value is refused";
    tip.pszText = text;
    tip.ttiIcon = TTI_ERROR;
    static_cast<void>(Edit_ShowBalloonTip(field, &tip));
}

namespace {

// The dialog's resources live in the module that made its owner.
HINSTANCE owner_instance(HWND owner) {
    // A null owner gives a null instance.
    return owner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE)) : nullptr;
}

}  // namespace

int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure) {
    // DialogBoxParamA returns -1 when the dialog cannot be created; otherwise the value passed to
    // EndDialog.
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
        case WM_INITDIALOG: show_dialog_fields(table, state, show_in_control, dialog); return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wparam)) {
                case IDOK: {
                    const DialogRefusal refusal = confirm_dialog_fields(table, state, read_from_control, dialog);
                    // A negative field index means every field was taken.
                    if (refusal.field >= 0) {
                        point_at_refused_field(dialog, table.fields[refusal.field].id,
                                               refusal.reason ? refusal.reason : "not a number");
                        // FALSE without EndDialog leaves the dialog open for a correction.
                        return FALSE;
                    }
                    EndDialog(dialog, 0);
                    return TRUE;
                }
                case IDCANCEL: EndDialog(dialog, 1); return TRUE;
            }
            // Every other command, Help included, is left unhandled.
            return FALSE;
    }
    return FALSE;
}
