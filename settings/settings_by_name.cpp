/*
 * Drives the four dialog tables without a window. Each named text is typed into a buffer that
 * stands for its field, and the dialog's own show and confirm routines read and check it against a
 * Settings record. apply_named_settings_to works on a copy and writes back only when every dialog
 * takes its OK, which makes a batch all or nothing; apply_named_settings wraps it around the
 * program's globals. setting_value and keep_named_values reach the same fields through each
 * table's setting accessor.
 */
#include "settings/settings_by_name.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "settings/field_text.h"
#include "settings/dialog_table.h"
#include "model/message_text.h"
#include "settings/text_lines.h"

namespace {

// In the order the dialogs are confirmed.
const DialogTable* const kTables[] = {&main_parameters_table, &one_time_table, &intermittent_table, &axis_scale_table};

using FieldText = char[kFieldTextSize];

// The fields of one dialog as texts, as between opening it and pressing OK.
struct DialogTexts {
    // One buffer per possible field, indexed like table.fields.
    FieldText text[kMaxDialogFields];
};

// Callback for show_dialog_fields: writes the value with the field's own format, as the dialog
// would display it.
void show_as_text(void* target, int index, const DialogField& field, double value) {
    format_field(value, field.format, static_cast<DialogTexts*>(target)->text[index]);
}

// Callback for confirm_dialog_fields: the returned reason, or null for a good field, is how the
// dialog learns that a field is refused.
const char* read_text(void* source, int index, const DialogField&, double* setting) {
    const char* reason = nullptr;
    parse_field(static_cast<DialogTexts*>(source)->text[index], setting, &reason);
    return reason;
}

// Typing into a field: the buffer keeps at most kFieldTextSize - 1 characters.
void type_text(std::string_view text, FieldText& field) {
    // Longer text is cut rather than refused: 70 characters keep the first 63.
    // not_one_field_number is the check that refuses such text.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kFieldTextSize - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Fields marked shown_only never match, so they can be neither set nor read by name. The result is
// -1 when the table lacks the name.
int field_index(const DialogTable& table, std::string_view name) {
    for (int i = 0; i < static_cast<int>(table.fields.size()); ++i)
        if (!table.fields[i].shown_only && table.fields[i].name == name) return i;
    return -1;
}

bool is_known(std::string_view name) {
    return std::any_of(std::begin(kTables), std::end(kTables),
                       [&](const DialogTable* table) { return field_index(*table, name) >= 0; });
}

std::string unknown_name_message(std::string_view name) {
    std::string message = "unknown setting '";
    message.append(text_excerpt(name)).append("'; the settings are:");
    for (std::string_view known : setting_names()) message.append(" ").append(known);
    return message;
}

std::string refusal_message(std::string_view name, std::string_view text, const char* reason) {
    return std::string(name) + "=" + text_excerpt(text) + " is refused: " + reason;
}

std::string refusal_message(const DialogTable& table, const DialogTexts& texts, DialogRefusal refusal) {
    return refusal_message(table.fields[refusal.field].name, texts.text[refusal.field], refusal.reason);
}

// A text as typed into its field; blanks around a number too long for the
// field with them are left out, so that they never cut the number.
std::string_view typed_text(std::string_view text) { return text.size() < kFieldTextSize ? text : trimmed(text); }

// Why a value's text is not one number a field holds whole, or null.
const char* not_one_field_number(std::string_view text) {
    if (const char* reason = not_one_number(text)) return reason;
    static_assert(kFieldTextSize - 1 == 63);
    // Callers pass trimmed text, so blanks around a long number do not count against the 63.
    if (text.size() > kFieldTextSize - 1) return "longer than the 63 characters a field holds";
    return nullptr;
}

// Opens one dialog on the settings, types the named texts and presses OK.
// False when nothing of the dialog was named (it is then not opened) or the OK
// was taken; true with *error set when it was refused.
bool confirm_with_texts(const DialogTable& table, DialogState& state, std::span<const NamedSetting> values,
                        std::string* error) {
    DialogTexts texts;
    bool named = false;
    // A dialog with none of its fields named is neither shown nor confirmed, so its rules do not
    // run on settings nobody asked to change.
    for (const NamedSetting& value : values) named = named || field_index(table, value.name) >= 0;
    if (!named) return false;
    // Showing must come before typing. The typed texts overwrite the shown ones, and a name given
    // twice overwrites its earlier text, so the last one counts.
    show_dialog_fields(table, state, show_as_text, &texts);
    for (const NamedSetting& value : values) {
        const int index = field_index(table, value.name);
        if (index >= 0) type_text(typed_text(value.text), texts.text[index]);
    }
    const DialogRefusal refusal = confirm_dialog_fields(table, state, read_text, &texts);
    // A negative refusal field means every field was read and the OK was taken.
    if (refusal.field < 0) return false;
    *error = refusal_message(table, texts, refusal);
    return true;
}

std::vector<std::string_view> collect_names() {
    std::vector<std::string_view> names;
    for (const DialogTable* table : kTables)
        for (const DialogField& field : table->fields)
            if (!field.shown_only) names.push_back(field.name);
    return names;
}

}  // namespace

std::span<const std::string_view> setting_names() {
    // Built once on the first call. The span stays valid because the static vector lives as long
    // as the program.
    static const std::vector<std::string_view> names = collect_names();
    return names;
}

bool check_named_setting(const NamedSetting& value, std::string* error) {
    if (!is_known(value.name)) {
        *error = unknown_name_message(value.name);
        return false;
    }
    // The number is judged trimmed, but the message quotes the text as given.
    const char* reason = not_one_field_number(trimmed(value.text));
    if (reason != nullptr) *error = refusal_message(value.name, value.text, reason);
    return reason == nullptr;
}

bool apply_named_settings_to(Settings* settings, std::span<const NamedSetting> values, std::string* error) {
    for (const NamedSetting& value : values) {
        // Every name is checked before any dialog opens, so one unknown name fails the batch
        // before any rule runs.
        if (is_known(value.name)) continue;
        *error = unknown_name_message(value.name);
        return false;
    }
    // The dialogs act on a copy. A return on refusal leaves *settings exactly as it was.
    Settings edited = *settings;
    // One state is passed through all four tables in order, so each later dialog sees what the
    // earlier ones stored.
    DialogState state = {&edited.parameters, &edited.scale, 0};
    for (const DialogTable* table : kTables)
        if (confirm_with_texts(*table, state, values, error)) return false;
    *settings = edited;
    return true;
}

bool apply_named_settings(std::span<const NamedSetting> values, std::string* error) {
    Settings settings = current_settings();
    if (!apply_named_settings_to(&settings, values, error)) return false;
    store_settings(settings);
    return true;
}

bool setting_value(const Settings& settings, std::string_view name, double* value) {
    Settings shown = settings;
    DialogState state = {&shown.parameters, &shown.scale, 0};
    for (const DialogTable* table : kTables) {
        const int index = field_index(*table, name);
        if (index < 0) continue;
        // prepare, when a table has one, runs on a copy, so whatever it adjusts never reaches the
        // caller's settings.
        if (table->prepare) table->prepare(state);
        *value = *table->fields[index].setting(state);
        return true;
    }
    return false;
}

bool setting_value(std::string_view name, double* value) { return setting_value(current_settings(), name, value); }

Settings current_settings() { return {model_parameters, chart_scale}; }

void store_settings(const Settings& settings) {
    model_parameters = settings.parameters;
    chart_scale = settings.scale;
}

void keep_named_values(Settings* settings, std::span<const NamedSetting> values) {
    DialogState state = {&settings->parameters, &settings->scale, 0};
    for (const DialogTable* table : kTables) {
        if (table == &main_parameters_table) continue;
        for (const NamedSetting& value : values) {
            const int index = field_index(*table, value.name);
            FieldText text;
            // The text is cut to field length the same way as when it was applied, so the value
            // kept is the one the dialog read. Names that this table lacks are skipped by the
            // index test.
            type_text(typed_text(value.text), text);
            if (index >= 0) parse_field(text, table->fields[index].setting(state));
        }
    }
}
