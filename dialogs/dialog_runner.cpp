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
