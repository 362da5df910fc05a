/*
 * Sets and reads settings by the names of the dialogs' fields, by driving the dialogs' own tables
 * instead of writing the fields directly. For each table in turn it fills a text per field from
 * the settings, types the named values over those texts and confirms, so the dialogs' parsing,
 * checks and rules apply as if the values were typed by hand. All tables share one DialogState on
 * a copy of the settings, and that copy is stored only when every table accepts. Reading a value
 * by name runs the prepare step of the first table holding it, then reads that field's setting.
 */
#include "dialogs/settings_by_name.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_table.h"
#include "model/message_text.h"

namespace {

// In the order the dialogs are confirmed.
const DialogTable* const kTables[] = {&main_parameters_table, &one_time_table, &intermittent_table,
                                      &axis_scale_table};

using FieldText = char[kFieldTextSize];

// The fields of one dialog as texts, as between opening it and pressing OK.
struct DialogTexts {
    // One fixed text buffer per field, indexed in the same order as the table's fields.
    FieldText text[kMaxDialogFields];
};

// Callbacks for show_dialog_fields and confirm_dialog_fields: the void* is the DialogTexts, and
// each field's text plays the part of its edit control.
void show_as_text(void* target, int index, const DialogField& field, double value) {
    format_field(value, field.format, static_cast<DialogTexts*>(target)->text[index]);
}

// Returns the parse reason, or null when the text reads as a number.
const char* read_text(void* source, int index, const DialogField&, double* setting) {
    const char* reason = nullptr;
    parse_field(static_cast<DialogTexts*>(source)->text[index], setting, &reason);
    return reason;
}

// Typing into a field: the buffer keeps at most kFieldTextSize - 1 characters.
void type_text(std::string_view text, FieldText& field) {
    // Longer texts are cut the way a full edit box cuts them: 70 characters keep the first 63 plus
    // a terminating zero.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kFieldTextSize - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

int field_index(const DialogTable& table, std::string_view name) {
    // Shown-only fields are never set or listed by name; the result is -1 when the table has no
    // field of that name.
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
    // The name is passed through text_excerpt, and then every known name follows in table order.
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

constexpr std::string_view kBlanks = " \t";

std::string_view without_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A text as typed into its field; blanks around a number too long for the
// field with them are left out, so that they never cut the number.
std::string_view typed_text(std::string_view text) {
    // Example: " 2.5 " fits the field and is typed with its blanks. A 70-character text is trimmed
    // first, so that leading blanks do not use up the 63 characters.
    return text.size() < kFieldTextSize ? text : without_blanks(text);
}

bool equals_ignoring_case(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    // ORing 0x20 lowers ASCII capitals, so word must be given in lowercase; for example, "INF"
    // matches "inf".
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

std::size_t digits_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
}

// Why a value's text is not one number as a whole, or null when it is: a
// decimal number with an optional sign, point and exponent. 2,5 or 1_0 or
// 0x10 would read as some other number in a dialog. Infinity and NaN pass
// here for the dialog's own reason.
const char* not_one_number(std::string_view text) {
    std::size_t at = 0;
    // The sign is optional. inf, infinity and nan, in any case, return null here so that the
    // dialog gives its own reason.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::string_view rest = text.substr(at);
    if (equals_ignoring_case(rest, "inf") || equals_ignoring_case(rest, "infinity") ||
        equals_ignoring_case(rest, "nan"))
        return nullptr;
    std::size_t digits = digits_at(text, at);
    at += digits;
    // Digits before and after the point count together, so ".5" and "5." pass, while "." alone is
    // refused.
    if (at < text.size() && text[at] == '.') {
        const std::size_t decimals = digits_at(text, at + 1);
        at += 1 + decimals;
        digits += decimals;
    }
    if (digits == 0) return "not a number";
    // An exponent needs at least one digit after its optional sign: "1e" and "1e+" are refused,
    // while "-1.5e3" reaches the end and passes.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponent_digits = digits_at(text, exponent);
        if (exponent_digits == 0) return "not a number";
        at = exponent + exponent_digits;
    }
    // Anything left over refuses the text: "2,5" stops at the comma and "0x10" at the x.
    if (at != text.size()) return "not a number";
    static_assert(kFieldTextSize - 1 == 63);
    // Length is checked after form, so a well-formed number longer than 63 characters still gets
    // this reason.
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
    // A dialog none of whose fields is named is skipped, so its confirm does not run in this call.
    for (const NamedSetting& value : values) named = named || field_index(table, value.name) >= 0;
    if (!named) return false;
    // Fields start from the shared state, which may already hold what earlier dialogs took; the
    // named fields are then overwritten.
    show_dialog_fields(table, state, show_as_text, &texts);
    for (const NamedSetting& value : values) {
        const int index = field_index(table, value.name);
        if (index >= 0) type_text(typed_text(value.text), texts.text[index]);
    }
    const DialogRefusal refusal = confirm_dialog_fields(table, state, read_text, &texts);
    // A negative field means the dialog accepted OK. The return value is the inverse: true reports
    // a refusal.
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
    // Built once, on first use, in table order and then field order.
    static const std::vector<std::string_view> names = collect_names();
    return names;
}

bool check_named_setting(const NamedSetting& value, std::string* error) {
    if (!is_known(value.name)) {
        *error = unknown_name_message(value.name);
        return false;
    }
    // Checks only the name and the number's form, without running any dialog; blanks around the
    // value are ignored.
    const char* reason = not_one_number(without_blanks(value.text));
    if (reason != nullptr) *error = refusal_message(value.name, value.text, reason);
    return reason == nullptr;
}

bool apply_named_settings_to(Settings* settings, std::span<const NamedSetting> values, std::string* error) {
    // Unknown names are refused before any dialog runs, so a bad name leaves *settings untouched.
    for (const NamedSetting& value : values) {
        if (is_known(value.name)) continue;
        *error = unknown_name_message(value.name);
        return false;
    }
    Settings edited = *settings;
    DialogState state = {&edited.parameters, &edited.scale, 0};
    // Tables run in kTables order, main parameters first, so later dialogs see on the shared copy
    // what earlier ones took. The first table to refuse stops the loop with *error set, and edited
    // is then dropped.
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
    // The settings are copied so that prepare acts on a throwaway state instead of the caller's
    // settings.
    Settings shown = settings;
    DialogState state = {&shown.parameters, &shown.scale, 0};
    for (const DialogTable* table : kTables) {
        const int index = field_index(*table, name);
        // The first table holding the name answers, after its prepare step has run on the copy.
        if (index < 0) continue;
        if (table->prepare) table->prepare(state);
        *value = *table->fields[index].setting(state);
        return true;
    }
    return false;
}

bool setting_value(std::string_view name, double* value) { return setting_value(current_settings(), name, value); }

// The settings are the two globals model_parameters and chart_scale; store_settings writes both of
// them back.
Settings current_settings() { return {model_parameters, chart_scale}; }

void store_settings(const Settings& settings) {
    model_parameters = settings.parameters;
    chart_scale = settings.scale;
}

void keep_named_values(Settings* settings, std::span<const NamedSetting> values) {
    DialogState state = {&settings->parameters, &settings->scale, 0};
    for (const DialogTable* table : kTables) {
        // The main parameters' fields are left alone. For the other tables, each named text is cut
        // as a field would cut it and parsed straight into its setting, without the dialogs'
        // checks and rules.
        if (table == &main_parameters_table) continue;
        for (const NamedSetting& value : values) {
            const int index = field_index(*table, value.name);
            FieldText text;
            type_text(typed_text(value.text), text);
            if (index >= 0) parse_field(text, table->fields[index].setting(state));
        }
    }
}
