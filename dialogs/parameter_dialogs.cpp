// The four parameter dialogs: each procedure is the shared handling over its
// dialog's table of fields and rules.
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialogs.h"
#include "settings/dialog_table.h"

// Every message goes with this dialog's table to the shared handling, which shows the table's
// fields and applies its OK rules.
INT_PTR CALLBACK main_parameters_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, main_parameters_table);
}

// The same handling, over the table of the one-time slots.
INT_PTR CALLBACK one_time_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, one_time_table);
}

// The same handling, over the intermittent table.
INT_PTR CALLBACK intermittent_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, intermittent_table);
}

// The same handling, over the axis scale table.
INT_PTR CALLBACK axis_scale_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, axis_scale_table);
}

// Each edit function opens its table's template with its own procedure: 0 after OK, 1 after Cancel
// or when the dialog cannot be shown.
int edit_main_parameters(HWND owner) {
    return run_parameter_dialog(owner, main_parameters_table.template_name, main_parameters_proc);
}

int edit_one_time_interventions(HWND owner) {
    return run_parameter_dialog(owner, one_time_table.template_name, one_time_proc);
}

int edit_intermittent_intervention(HWND owner) {
    return run_parameter_dialog(owner, intermittent_table.template_name, intermittent_proc);
}

// The axis scale dialog, opened from its table's template name.
int edit_axis_scale(HWND owner) { return run_parameter_dialog(owner, axis_scale_table.template_name, axis_scale_proc); }
