/*
 * Keeps the window's single set of observed data. It opens files into that set, exposes it to the
 * chart as pointers, and greys the menu items that need it.
 */
#include "app/observed_commands.h"

#include <string>

#include "app/commands.h"
#include "app/file_dialog.h"
#include "app/view_options.h"

ObservedData window_observed;

namespace {

// Each description is followed by its pattern, and the explicit final \0 together with the
// literal's own NUL ends the list.
constexpr char kFilter[] = "Observed data (*.csv;*.txt;*.tsv)\0*.csv;*.txt;*.tsv\0All files (*.*)\0*.*\0";

}  // namespace

// Data count as present when they hold at least one day.
bool has_observed_data() { return !window_observed.days.empty(); }

bool open_observed_data(HWND main_window) {
    FileDialog dialog;
    prepare_file_dialog(&dialog, main_window, "", "Open observed data", kFilter, "csv", OFN_FILEMUSTEXIST);
    if (!GetOpenFileNameA(&dialog.record)) return false;
    ObservedData data;
    std::string error;
    // The file is read into a local object, so a failed read leaves the current data untouched.
    if (!read_observed_file(dialog.path, &data, &error)) {
        const std::string text = "The observed data were not opened:\n" + error;
        MessageBoxA(main_window, text.c_str(), "Error", MB_ICONERROR);
        return false;
    }
    use_observed_data(std::move(data));
    return true;
}

void use_observed_data(ObservedData data) {
    window_observed = std::move(data);
    // Opening data always turns on their display, even if the user had hidden it.
    view_options.show_observed = true;
}

// The returned pointers lead into window_observed's vectors and stay valid only until the data are
// replaced.
ObservedPoints window_observed_points() {
    ObservedPoints points;
    if (!has_observed_data()) return points;
    points.days = window_observed.days.data();
    points.count = static_cast<int>(window_observed.days.size());
    for (int s = 0; s < kObservedSeriesCount; ++s)
        if (window_observed.series[s].present) points.values[s] = window_observed.series[s].values.data();
    return points;
}

void enable_observed_items(HMENU menu) {
    for (unsigned id : {IDM_SHOW_OBSERVED, IDM_FIT_OBSERVED})
        EnableMenuItem(menu, id, MF_BYCOMMAND | (has_observed_data() ? MF_ENABLED : MF_GRAYED));
}
