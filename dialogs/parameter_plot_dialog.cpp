/*
 * Runs the dialog that asks for a parameter plot: one or two settings to sweep, each with from, to
 * and step, and the outcomes to draw. ask_parameter_plot sets the file-wide active scheme and
 * request for parameter_plot_dialog_proc. The procedure fills the controls from last_choice and
 * suggests a range when a setting is picked. On OK it reads everything into the request through
 * read_request. Every refusal leaves the dialog open with its reason below the fields; only a
 * request read in full replaces last_choice, which the next dialog shows.
 */
#include "dialogs/parameter_plot_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_runner.h"
#include "model/shortest_text.h"
#include "settings/scheme.h"
#include "settings/text_lines.h"
#include "sweep/sweep_grid.h"
#include "sweep/sweep_plot.h"

namespace {

// The first entry of the second list only, meaning no second setting.
constexpr char kNone[] = "(none)";

// The dialog's fields as last confirmed: R_0 from 1 to 5 by 0.05, peak I and
// final R, at first.
struct PlotChoice {
    std::string name[2] = {"r0", ""};
    std::string from[2] = {"1", ""}, to[2] = {"5", ""}, step[2] = {"0.05", ""};
    // Indexed in the order of the outcome check boxes, which are kPlotOutcomeId plus the index.
    bool outcomes[kPlotOutcomes] = {true, false, false, false, false, true, false};
};
PlotChoice last_choice;

struct ActiveDialog {
    InterventionMode scheme = NoIntervention;
    ParameterPlotRequest* request = nullptr;
};
ActiveDialog active;

// The second row's control ids are the first row's plus kPlotSecondOffset.
int offset(int which) { return which * kPlotSecondOffset; }

HWND combo(HWND dialog, int which) { return GetDlgItem(dialog, kPlotSettingId + offset(which)); }

std::string field_text(HWND dialog, int id) {
    char text[kFieldTextSize] = "";
    GetDlgItemTextA(dialog, id, text, kFieldTextSize);
    // Cut to kFieldTextSize - 1 characters, then trimmed.
    return std::string(trimmed(text));
}

// The name chosen in a combo box; empty for "(none)" or no choice.
std::string chosen_name(HWND dialog, int which) {
    // CB_GETCURSEL gives -1 with no selection, which falls below first_name and yields an empty
    // name.
    const auto index = static_cast<int>(SendMessageA(combo(dialog, which), CB_GETCURSEL, 0, 0));
    const std::vector<std::string_view> names = settings_of_scheme(active.scheme);
    const int first_name = which == 0 ? 0 : 1;  // the second list starts with "(none)"
    // Example: in the second list, index 0 is "(none)" and index 1 is names[0].
    if (index < first_name || index - first_name >= static_cast<int>(names.size())) return "";
    return std::string(names[static_cast<std::size_t>(index - first_name)]);
}

void fill_combo(HWND dialog, int which, const std::string& chosen) {
    HWND box = combo(dialog, which);
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    if (which == 1) SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNone));
    // The second list falls back to "(none)"; the first list stays unselected until a name
    // matches.
    int selected = which == 1 ? 0 : -1;
    const std::vector<std::string_view> names = settings_of_scheme(active.scheme);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string name(names[k]);
        const auto index = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (name == chosen) selected = static_cast<int>(index);
    }
    // A remembered name missing from this scheme's list selects the first setting in the first
    // list.
    if (selected < 0 && which == 0) selected = 0;  // a setting of another scheme: the first one
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// A newly chosen setting's range: from its current value to twice it, in
// ten steps, for the user to adjust.
void suggest_range(HWND dialog, int which) {
    const std::string name = chosen_name(dialog, which);
    if (name.empty()) return;
    double value = 0;
    setting_value(name, &value);
    // Example: 3 suggests 3 to 6 by 0.3; 0 suggests 0 to 10 by 1; -2 suggests -2 to 8 by 1.
    const double to = value > 0 ? 2 * value : value + 10;
    SetDlgItemTextA(dialog, kPlotFromId + offset(which), shortest_text(value).c_str());
    SetDlgItemTextA(dialog, kPlotToId + offset(which), shortest_text(to).c_str());
    SetDlgItemTextA(dialog, kPlotStepId + offset(which), shortest_text((to - value) / 10).c_str());
}

void show_choice(HWND dialog) {
    for (int which = 0; which < 2; ++which) {
        fill_combo(dialog, which, last_choice.name[which]);
        SetDlgItemTextA(dialog, kPlotFromId + offset(which), last_choice.from[which].c_str());
        SetDlgItemTextA(dialog, kPlotToId + offset(which), last_choice.to[which].c_str());
        SetDlgItemTextA(dialog, kPlotStepId + offset(which), last_choice.step[which].c_str());
    }
    for (int o = 0; o < kPlotOutcomes; ++o)
        CheckDlgButton(dialog, kPlotOutcomeId + o, last_choice.outcomes[o] ? BST_CHECKED : BST_UNCHECKED);
    // Clears any reason left by an earlier refusal.
    SetDlgItemTextA(dialog, kPlotReasonId, "");
}

// A refused value: the reason under the fields, and at the control the way
// every dialog shows it (a tip on a field; a beep and the focus elsewhere).
bool refuse(HWND dialog, int id, const std::string& reason) {
    SetDlgItemTextA(dialog, kPlotReasonId, reason.c_str());
    // The from, to and step ids of either row count as text fields and get a balloon tip; this
    // needs from to step to be a contiguous id range.
    const bool field = (id >= kPlotFromId && id <= kPlotStepId) ||
                       (id >= kPlotFromId + kPlotSecondOffset && id <= kPlotStepId + kPlotSecondOffset);
    if (field) {
        point_at_refused_field(dialog, id, reason.c_str());
    } else {
        MessageBeep(MB_OK);
        // Combo boxes and check boxes get only the beep and the focus.
        if (HWND control = GetDlgItem(dialog, id)) SetFocus(control);
    }
    return false;
}

// Both ends of the range as the dialogs would take them, over the current
// settings; the refusal names the end.
bool ends_taken(HWND dialog, int which, const SweepRange& range) {
    const Settings start = current_settings();
    // Only the first and last values are tried; with a count of 1 both are index 0.
    for (const long long i : {0LL, range.count - 1}) {
        const std::string text = range_value_text(range, i);
        const NamedSetting value{range.name, text};
        // A fresh copy each time, so trying the first end cannot affect the second.
        Settings settings = start;
        std::string error;
        if (!apply_named_settings_to(&settings, {&value, 1}, &error))
            return refuse(dialog, (i == 0 ? kPlotFromId : kPlotToId) + offset(which), error);
    }
    return true;
}

// One range from its fields; false with the faulty field pointed at.
bool read_range(HWND dialog, int which, const std::string& name, SweepRange* range) {
    const int from_id = kPlotFromId + offset(which), to_id = kPlotToId + offset(which),
              step_id = kPlotStepId + offset(which);
    *range = {name, field_text(dialog, from_id), field_text(dialog, to_id), field_text(dialog, step_id), 0, 0, 0, 0};
    const struct {
        int id;
        const std::string* text;
        double* value;
    } fields[] = {{from_id, &range->from_text, &range->from},
                  {to_id, &range->to_text, &range->to},
                  {step_id, &range->step_text, &range->step}};
    for (const auto& field : fields) {
        std::string error;
        // The text is judged as a value of this setting, and any refusal is reported as "not a
        // number".
        if (!check_named_setting({name, *field.text}, &error)) return refuse(dialog, field.id, "not a number");
        parse_field(field.text->c_str(), field.value);
    }
    // A step of 0 and a step pointing away from TO get different reasons.
    switch (count_range(range)) {
        case RangeFault::Step:
            return refuse(dialog, step_id, range->step == 0 ? "the step is 0" : "the step leads away from TO");
        case RangeFault::TooMany:
            return refuse(dialog, step_id, "more than " + std::to_string(kMostPlottedScenarios) + " points");
        case RangeFault::None: break;
    }
    // The ends are tried only once the range counts without fault.
    return ends_taken(dialog, which, *range);
}

bool read_request(HWND dialog, PlotChoice* choice, ParameterPlotRequest* request) {
    // Rebuilt from the current settings at each OK, so nothing from an earlier request remains.
    request->job = {};
    request->job.start = current_settings();
    request->job.scheme = active.scheme;
    for (int which = 0; which < 2; ++which) {
        const std::string name = chosen_name(dialog, which);
        // The choice records the fields even when a refusal follows, but the caller keeps it only
        // on success.
        choice->name[which] = name;
        choice->from[which] = field_text(dialog, kPlotFromId + offset(which));
        choice->to[which] = field_text(dialog, kPlotToId + offset(which));
        choice->step[which] = field_text(dialog, kPlotStepId + offset(which));
        if (name.empty()) {
            if (which == 0) return refuse(dialog, kPlotSettingId, "choose the setting to sweep");
            continue;
        }
        // The same setting chosen twice is refused at the second combo box.
        if (which == 1 && name == choice->name[0])
            return refuse(dialog, kPlotSettingId + kPlotSecondOffset, "the second setting is the first one");
        SweepRange range;
        if (!read_range(dialog, which, name, &range)) return false;
        request->job.ranges.push_back(range);
        // The total is the product of the counts; for example, 81 points by 11 give 891 scenarios.
        request->job.scenarios *= range.count;
    }
    // An oversized total is pointed at the second step field, even when each range alone is within
    // the limit.
    if (request->job.scenarios > kMostPlottedScenarios)
        return refuse(dialog, kPlotStepId + kPlotSecondOffset,
                      "more than " + std::to_string(kMostPlottedScenarios) + " points");
    request->outcomes.clear();
    // Outcome indices are pushed in check box order.
    for (int o = 0; o < kPlotOutcomes; ++o) {
        choice->outcomes[o] = IsDlgButtonChecked(dialog, kPlotOutcomeId + o) == BST_CHECKED;
        if (choice->outcomes[o]) request->outcomes.push_back(o);
    }
    if (request->outcomes.empty()) return refuse(dialog, kPlotOutcomeId, "check at least one outcome");
    return true;
}

}  // namespace

// Sets the state the procedure reads; ask_parameter_plot calls it before the dialog is shown.
void prepare_parameter_plot_dialog(InterventionMode scheme, ParameterPlotRequest* request) {
    active = {scheme, request};
}

// Returns to R_0 from 1 to 5 by 0.05 with the first and sixth outcomes checked.
void reset_parameter_plot_choice() { last_choice = {}; }

INT_PTR CALLBACK parameter_plot_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: show_choice(dialog); return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            // Choosing a setting in either combo box overwrites that row's from, to and step with
            // a suggestion.
            if (HIWORD(wparam) == CBN_SELCHANGE && (id == kPlotSettingId || id == kPlotSettingId + kPlotSecondOffset)) {
                suggest_range(dialog, id == kPlotSettingId ? 0 : 1);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, 1);
                return TRUE;
            }
            // Without a request, OK does nothing and the dialog stays open.
            if (id != IDOK || !active.request) return FALSE;
            // Works on a copy, so a refusal leaves last_choice unchanged.
            PlotChoice choice = last_choice;
            if (!read_request(dialog, &choice, active.request)) return FALSE;
            last_choice = choice;
            EndDialog(dialog, 0);
            return TRUE;
        }
        default: return FALSE;
    }
}

bool ask_parameter_plot(HWND owner, InterventionMode scheme, ParameterPlotRequest* request) {
    prepare_parameter_plot_dialog(scheme, request);
    const int result = run_parameter_dialog(owner, "PARAMETER_PLOT", parameter_plot_dialog_proc);
    // Cleared so the procedure keeps no pointer to the caller's request.
    active = {};
    return result == 0;
}
