// Each parameter dialog described by a table of its fields. The window's
// dialogs show and read their controls through the table, and settings given
// by name go through the same rows, so both read and apply a value alike.
#pragma once

#include <span>
#include <string_view>

#include "model/parameters.h"

// What a dialog edits: the settings, and the time span the main dialog reads
// on OK but keeps only as a step count.
struct DialogState {
    ModelParameters* parameters;
    ChartScale* scale;
    double t_max;
};

struct DialogField {
    std::string_view name;                   // the setting's name on the command line; empty for S(0)
    int id;                                  // the control
    double* (*setting)(DialogState& state);  // the value shown, and where OK stores the field
    const char* format;                      // display format
    bool shown_only;                         // shown but never read (S(0))
    // Refuses a value that was read (a reason, or null to take it); may be null.
    const char* (*check)(double value);
};

// Refusal of an OK: which field (an index into the table's fields), and why.
struct DialogRefusal {
    int field;  // -1 when OK completed
    const char* reason;
};

// Reads the field at `index` into the setting; null when taken, else the
// reason for refusing it (the setting then keeps its value).
using FieldReader = const char* (*)(void* source, int index, const DialogField& field, double* setting);
// Shows a value in the field at `index`.
using FieldShower = void (*)(void* target, int index, const DialogField& field, double value);

struct DialogTable {
    const char* template_name;
    std::span<const DialogField> fields;
    // Runs before the fields are shown; may be null.
    void (*prepare)(DialogState& state);
    // Runs after every field was taken: the dialog's rules, which may still
    // refuse the OK. May be null.
    DialogRefusal (*apply_rules)(DialogState& state);
};

constexpr int kMaxDialogFields = 15;

extern const DialogTable main_parameters_table;
extern const DialogTable one_time_table;
extern const DialogTable intermittent_table;
extern const DialogTable axis_scale_table;

// Shows every field of the dialog in table order, as WM_INITDIALOG does.
void show_dialog_fields(const DialogTable& table, DialogState& state, FieldShower show, void* target);

// OK: reads the fields in table order, storing each, and stops at the first
// refused; then applies the dialog's rules. Fields read before a refusal stay
// stored; the refused field keeps its setting.
DialogRefusal confirm_dialog_fields(const DialogTable& table, DialogState& state, FieldReader read, void* source);

// The process-wide settings the window's dialogs edit.
DialogState window_dialog_state();
