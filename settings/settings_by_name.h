// Settings given by name and text, applied as if typed into the parameter
// dialogs and confirmed: the command line's way to the same settings as the
// window's. Needs no window.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/parameters.h"

struct NamedSetting {
    std::string_view name;
    std::string_view text;
};

// Everything the four dialogs edit.
struct Settings {
    ModelParameters parameters;
    ChartScale scale;
};

// Applies the texts by name as if each dialog with at least one of the names
// were opened and confirmed once with those fields changed, in the order main
// parameters, one-time, intermittent, axis scale. A field not named keeps the
// text the dialog shows. Each text is read as the dialog reads a field, and
// each OK applies the dialog's rules. Where a name appears more than once the
// last text counts. All or nothing: on an unknown name or a refused field
// nothing changes and *error holds a one-line message naming the culprit.
bool apply_named_settings(std::span<const NamedSetting> values, std::string* error);

// What scenario files and the command line ask of a setting before it is
// applied: a known name and a text that is one number as a whole (blanks
// around it allowed). "2,5", "1_0", "0x10" or "3 = 4" are refused as not a
// number, where a dialog would read the number they begin with. False with
// the message.
bool check_named_setting(const NamedSetting& value, std::string* error);

// The same on a record of settings other than the program's own.
bool apply_named_settings_to(Settings* settings, std::span<const NamedSetting> values, std::string* error);

// Stores the named values of the one-time, intermittent and axis-scale
// dialogs as read, where the dialogs' rules (windows put in order, slot 1
// fitted to the run) moved them: how a scenario's own values stand. The main
// parameters keep the dialog's treatment (T_max as whole steps, S(0) from
// E, I and R). The values must have been applied without refusal.
void keep_named_values(Settings* settings, std::span<const NamedSetting> values);

// The names, in dialog and field order.
std::span<const std::string_view> setting_names();

// The current value of a named setting as the dialog would show it before
// formatting (tmax: step_count * dt). False for an unknown name.
bool setting_value(const Settings& settings, std::string_view name, double* value);
bool setting_value(std::string_view name, double* value);

// The program's own settings, and storing a record back into them.
Settings current_settings();
void store_settings(const Settings& settings);
