// DialogBoxParamA: the program's dialogs come from its own resource script,
// whatever instance handle the caller names.
#include "platform/qt/qt_dialog.h"

INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR template_name, HWND owner, DLGPROC procedure, LPARAM init_param) {
    // Templates are looked up by name; this program has no numbered ones.
    if (!template_name || IS_INTRESOURCE(template_name)) return -1;
    const rc::DialogTemplate* dialog_template = rc::find_dialog(rc::program_resources(), template_name);
    if (!dialog_template) return -1;
    return run_modal_dialog(*dialog_template, owner, procedure, init_param);
}
