/*
 * Runs the modal dialog that chooses which settings a fit varies and the bounds of each.
 * ask_fit_settings puts the scheme and the output vector into the file-wide active state for
 * fit_dialog_proc, and clears it afterwards. At WM_INITDIALOG the procedure fills one row per
 * fittable setting; OK reads the checked rows into that vector. last_checked keeps the names taken
 * at the last successful OK, starting with r0, so the next dialog checks them again.
 */
#include "dialogs/fit_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_runner.h"
#include "fit/fit_settings.h"
#include "model/shortest_text.h"
#include "resources/resource.h"

namespace {

// Row k's controls are these ids plus k, so each column's ids must run consecutively in
// fittable_settings order.
constexpr int kCheckId = IDC_FIT_CHECK, kLowId = IDC_FIT_LOW, kHighId = IDC_FIT_HIGH;

// The dialog open now, and the settings checked when it last closed with Fit.
struct FitDialogState {
    InterventionMode scheme = NoIntervention;
    std::vector<FitSetting>* fitted = nullptr;
};
// Set only while ask_fit_settings runs a dialog; without an output vector, OK does nothing.
FitDialogState active;
std::vector<std::string> last_checked = {"r0"};

void show_text(HWND dialog, int id, double value) { SetDlgItemTextA(dialog, id, shortest_text(value).c_str()); }

void show_rows(HWND dialog) {
    const Settings settings = current_settings();
    const std::vector<std::string_view> names = fittable_settings(active.scheme);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        double low = 0, high = 0;
        // The bounds shown are always the defaults for the current settings, not the bounds typed
        // last time.
        default_fit_bounds(names[k], settings, &low, &high);
        show_text(dialog, kLowId + k, low);
        show_text(dialog, kHighId + k, high);
        // A remembered name this scheme cannot fit is not shown, but it stays in last_checked
        // until the next successful OK.
        const bool checked = std::find(last_checked.begin(), last_checked.end(), names[k]) != last_checked.end();
        CheckDlgButton(dialog, kCheckId + k, checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

// A beep and the field focused with its text selected, as a refused
// parameter field is shown.
void point_at(HWND dialog, int id) {
    MessageBeep(MB_OK);
    HWND field = GetDlgItem(dialog, id);
    if (!field) return;
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

// Reads the checked rows; false with the refused control pointed at.
bool read_rows(HWND dialog, std::vector<FitSetting>* fitted) {
    const std::vector<std::string_view> names = fittable_settings(active.scheme);
    // Cleared first, so after a refusal the vector holds only the rows read before it.
    fitted->clear();
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        if (IsDlgButtonChecked(dialog, kCheckId + k) != BST_CHECKED) continue;
        FitSetting setting{std::string(names[k]), 0, 0};
        if (!read_field(dialog, kLowId + k, &setting.low)) return point_at(dialog, kLowId + k), false;
        // The negated comparison also refuses NaN; low 2 with high 2 is refused at the high field.
        if (!read_field(dialog, kHighId + k, &setting.high) || !(setting.low < setting.high))
            return point_at(dialog, kHighId + k), false;
        fitted->push_back(setting);
    }
    // With no row checked, the first check box gets the focus.
    if (fitted->empty()) return point_at(dialog, kCheckId), false;
    return true;
}

}  // namespace

const char* fit_dialog_template(InterventionMode scheme) {
    if (scheme == OneTime) return "FIT_ONE_TIME";
    if (scheme == Intermittent) return "FIT_INTERMITTENT";
    return "FIT_NONE";
}

INT_PTR CALLBACK fit_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: show_rows(dialog); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wparam) == IDCANCEL) {
                EndDialog(dialog, 1);
                return TRUE;
            }
            // Only OK reaches here; a refusal returns FALSE and keeps the dialog open.
            if (LOWORD(wparam) != IDOK || !active.fitted || !read_rows(dialog, active.fitted)) return FALSE;
            last_checked.clear();
            for (const FitSetting& setting : *active.fitted) last_checked.push_back(setting.name);
            EndDialog(dialog, 0);
            return TRUE;
        default: return FALSE;
    }
}

bool ask_fit_settings(HWND owner, InterventionMode scheme, std::vector<FitSetting>* fitted) {
    active = {scheme, fitted};
    const int result = run_parameter_dialog(owner, fit_dialog_template(scheme), fit_dialog_proc);
    // Cleared so the procedure cannot write through the caller's vector after the dialog ends.
    active = {};
    return result == 0;
}
