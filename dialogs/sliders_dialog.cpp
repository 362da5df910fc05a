#include "dialogs/sliders_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "settings/settings_by_name.h"
#include "model/parameters.h"
#include "model/shortest_text.h"
#include "settings/scheme.h"

namespace {

// A slider moves in whole steps: position p is the value p * step.
struct SliderRow {
    const char* caption;
    std::string_view name;  // the setting, by the name the dialogs' fields have
    double step;
    int first;     // the least position
    int last;      // the greatest; kToTimeSpan: as far as the run goes
    int page;      // Page Up and Page Down, in steps
    int decimals;  // of the value a position stands for
};

constexpr int kToTimeSpan = -1;

// Every row there is; a scheme shows those of the settings it uses.
constexpr SliderRow kRows[] = {
    {"R_0", "r0", 0.05, 0, 200, 10, 2},
    {"Latent", "latent", 0.25, 1, 120, 4, 2},
    {"Infectious", "infectious", 0.25, 1, 120, 4, 2},
    {"Reduction 1", "redct1", 0.01, 0, 100, 10, 2},
    {"Start 1", "start1", 0.25, 0, kToTimeSpan, 28, 2},
    {"Stop 1", "stop1", 0.25, 0, kToTimeSpan, 28, 2},
    {"Reduction", "reduction", 0.01, 0, 100, 10, 2},
    {"On at I", "on", 5, 0, 1000, 10, 0},
    {"Off at I", "off", 5, 0, 1000, 10, 0},
};

constexpr char kNoInterventionNote[] = "No intervention: One-time or Intermittent brings its sliders.";

struct SlidersState {
    HWND window = nullptr;
    HWND owner = nullptr;
    const SlidersHost* host = nullptr;
    int pending[kSliderRows] = {};
    bool has_pending[kSliderRows] = {};
    bool apply_posted = false;  // kApplySlidersMessage is on its way
    bool move_has_run = false;  // the move going on has made its first run
    bool move_ended = false;    // it ended before its last position was applied
};

SlidersState state;

InterventionMode scheme() { return scheme_of(model_parameters.mode); }

// The row k of the scheme the chart shows; null past its rows (the
// intervention rows without intervention).
const SliderRow* row_at(int k) {
    for (const SliderRow& row : kRows)
        if (scheme_uses_setting(row.name, scheme()) && k-- == 0) return &row;
    return nullptr;
}

int last_position(const SliderRow& row) {
    if (row.last != kToTimeSpan) return row.last;
    const double time_span = static_cast<double>(model_parameters.step_count) * model_parameters.dt;
    return std::max(row.first, static_cast<int>(std::floor(time_span / row.step)));
}

// The text a position stands for, as the user would type it: "2.35".
std::string position_text(const SliderRow& row, int position) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", row.decimals, position * row.step);
    return text;
}

int position_of(const SliderRow& row, double value) {
    const double steps = std::round(value / row.step);
    const int last = last_position(row);
    if (!(steps >= row.first)) return row.first;  // NaN too
    return steps > last ? last : static_cast<int>(steps);
}

HWND trackbar(HWND dialog, int k) { return GetDlgItem(dialog, kSliderTrackbar + k); }

void show_row(HWND dialog, int k) {
    const SliderRow* row = row_at(k);
    const int show = row ? SW_SHOW : SW_HIDE;
    for (int id : {kSliderCaption + k, kSliderTrackbar + k, kSliderValue + k}) ShowWindow(GetDlgItem(dialog, id), show);
    if (!row) return;
    HWND bar = trackbar(dialog, k);
    SetDlgItemTextA(dialog, kSliderCaption + k, row->caption);
    SendMessageA(bar, TBM_SETRANGEMIN, FALSE, row->first);
    SendMessageA(bar, TBM_SETRANGEMAX, FALSE, last_position(*row));
    SendMessageA(bar, TBM_SETLINESIZE, 0, 1);
    SendMessageA(bar, TBM_SETPAGESIZE, 0, row->page);
    double value = 0;
    setting_value(row->name, &value);
    SendMessageA(bar, TBM_SETPOS, TRUE, position_of(*row, value));
    SetDlgItemTextA(dialog, kSliderValue + k, shortest_text(value).c_str());
}

void show_settings(HWND dialog) {
    for (int k = 0; k < kSliderRows; ++k) show_row(dialog, k);
    SetDlgItemTextA(dialog, kSliderStatus, row_at(3) ? "" : kNoInterventionNote);
}

int row_of(HWND dialog, HWND control) {
    for (int k = 0; k < kSliderRows; ++k)
        if (control && trackbar(dialog, k) == control) return k;
    return -1;
}

// A move is over once its last position has been run.
void end_move() {
    if (state.apply_posted) state.move_ended = true;
    else state.move_has_run = false;
}

void slider_moved(HWND dialog, WPARAM wparam, LPARAM lparam) {
    const int k = row_of(dialog, reinterpret_cast<HWND>(lparam));
    if (k < 0 || !row_at(k)) return;
    if (LOWORD(wparam) == TB_ENDTRACK) return end_move();
    state.pending[k] = static_cast<int>(SendMessageA(trackbar(dialog, k), TBM_GETPOS, 0, 0));
    state.has_pending[k] = true;
    if (!state.apply_posted) state.apply_posted = PostMessageA(dialog, kApplySlidersMessage, 0, 0) != FALSE;
}

// Where the dialog's rules moved a value the slider asked for (a stop before
// its start is raised to it), the line below the sliders says so.
std::string rules_note(const NamedSetting* values, int count) {
    std::string note;
    for (int i = 0; i < count; ++i) {
        double asked = 0, now = 0;
        if (std::sscanf(std::string(values[i].text).c_str(), "%lf", &asked) != 1) continue;
        if (!setting_value(values[i].name, &now) || now == asked) continue;
        note += std::string(values[i].name) + " is " + shortest_text(now) + " by the dialog's rules. ";
    }
    return note;
}

bool status_shows(HWND dialog, const std::string& text) {
    char shown[512] = "";
    GetDlgItemTextA(dialog, kSliderStatus, shown, sizeof shown);
    return text == shown;
}

// The newest position of each slider moved since the last run, as typed text.
int take_pending(std::string (&texts)[kSliderRows], NamedSetting (&values)[kSliderRows]) {
    int count = 0;
    for (int k = 0; k < kSliderRows; ++k) {
        const SliderRow* row = row_at(k);
        if (!state.has_pending[k] || !row) continue;
        texts[k] = position_text(*row, state.pending[k]);
        values[count++] = {row->name, texts[k]};
    }
    std::fill(std::begin(state.has_pending), std::end(state.has_pending), false);
    return count;
}

void run_applied() {
    if (state.host && state.host->run) state.host->run(state.owner, !state.move_has_run);
    state.move_has_run = true;
}

void apply_pending(HWND dialog) {
    state.apply_posted = false;
    std::string texts[kSliderRows];
    NamedSetting values[kSliderRows];
    const int count = take_pending(texts, values);
    // While a modal dialog has the main window (it is disabled), that
    // dialog owns the settings: the sliders go back to them.
    const bool held = state.owner && !IsWindowEnabled(state.owner);
    std::string error;
    const bool taken = count > 0 && !held && apply_named_settings({values, static_cast<size_t>(count)}, &error);
    if (taken) run_applied();
    if (state.move_ended || held) state.move_ended = state.move_has_run = false;
    if (count == 0) return;
    if (held || taken) show_settings(dialog);
    if (held) return;
    // Refused: nothing ran, the slider stays where it was left and the line
    // says why, with a beep when the reason is new (not at every position of
    // a drag).
    if (!taken && !status_shows(dialog, error)) MessageBeep(MB_OK);
    const std::string note = taken ? rules_note(values, count) : error;
    if (!note.empty()) SetDlgItemTextA(dialog, kSliderStatus, note.c_str());
}

}  // namespace

INT_PTR CALLBACK sliders_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG: show_settings(dialog); return TRUE;
        case WM_HSCROLL: slider_moved(dialog, wparam, lparam); return TRUE;
        case kApplySlidersMessage: apply_pending(dialog); return TRUE;
        case WM_COMMAND:
            // Escape and the close box put the window away; it comes back where it was.
            if (LOWORD(wparam) == IDCANCEL) ShowWindow(dialog, SW_HIDE);
            return TRUE;
        case WM_DESTROY:
            if (dialog == state.window) state = {};
            return TRUE;
        default: return FALSE;
    }
}

bool show_sliders(HWND owner, const SlidersHost* host) {
    state.owner = owner;
    state.host = host;
    if (!state.window) {
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
        state.window = CreateDialogParamA(instance, "Sliders", owner, sliders_proc, 0);
        if (!state.window) return false;
    } else {
        show_settings(state.window);
    }
    ShowWindow(state.window, SW_SHOW);
    return true;
}

HWND sliders_window() { return state.window; }

void sync_sliders() {
    if (state.window) show_settings(state.window);
}

void close_sliders() {
    if (state.window) DestroyWindow(state.window);
    state = {};
}
