/*
 * Drives a dialog from its table. Showing runs prepare and then calls the shower once per field
 * with its setting. Confirming reads each field that is not shown-only, checks it, stores it, and
 * ends with the table's rules or {-1, nullptr}.
 */
#include "settings/dialog_table.h"

void show_dialog_fields(const DialogTable& table, DialogState& state, FieldShower show, void* target) {
    if (table.prepare) table.prepare(state);
    for (int i = 0; i < static_cast<int>(table.fields.size()); ++i) {
        const DialogField& field = table.fields[i];
        show(target, i, field, *field.setting(state));
    }
}

DialogRefusal confirm_dialog_fields(const DialogTable& table, DialogState& state, FieldReader read, void* source) {
    for (int i = 0; i < static_cast<int>(table.fields.size()); ++i) {
        const DialogField& field = table.fields[i];
        if (field.shown_only) continue;
        double* setting = field.setting(state);
        // The reader starts from the current value, so a refusal leaves the setting untouched.
        double value = *setting;
        const char* reason = read(source, i, field, &value);
        if (!reason && field.check) reason = field.check(value);
        if (reason) return {i, reason};
        *setting = value;
    }
    if (table.apply_rules) return table.apply_rules(state);
    return {-1, nullptr};
}

// t_max starts at 0, and the main table's prepare fills it in before showing.
DialogState window_dialog_state() { return {&model_parameters, &chart_scale, 0}; }
