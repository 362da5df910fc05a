#include "app/scenario_commands.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/file_dialog.h"
#include "app/observed_commands.h"
#include "app/view_options.h"
#include "settings/scenario_file.h"
#include "settings/scheme.h"
#include "settings/settings_by_name.h"

namespace {

constexpr char kFilter[] = "Scenarios (*.scenario)\0*.scenario\0All files (*.*)\0*.*\0";

void report(HWND owner, const std::string& what, const std::string& error) {
    const std::string text = what + "\n" + error;
    MessageBoxA(owner, text.c_str(), "Error", MB_ICONERROR);
}

// The scenario opened or saved last: Save scenario as offers its name in its
// folder.
std::string last_scenario = "quorvane.scenario";

}  // namespace

bool open_scenario(HWND main_window, InterventionMode* scheme) {
    FileDialog dialog;
    prepare_file_dialog(&dialog, main_window, "", "Open scenario", kFilter, "scenario", OFN_FILEMUSTEXIST);
    if (!GetOpenFileNameA(&dialog.record)) return false;
    *scheme = scheme_of(model_parameters.mode);
    // The observed data and the series a scenario names come with it, or
    // nothing does.
    const Settings before = current_settings();
    std::string error, observed;
    ObservedData data;
    bool series[kSeriesCount];
    std::copy(std::begin(view_options.series_shown), std::end(view_options.series_shown), series);
    if (apply_scenario_file(dialog.path, scheme, &error, &observed, series) &&
        (observed.empty() || read_observed_file(observed, &data, &error))) {
        if (!observed.empty()) use_observed_data(std::move(data));
        std::copy(std::begin(series), std::end(series), view_options.series_shown);
        last_scenario = dialog.path;
        return true;
    }
    store_settings(before);
    report(main_window, "The scenario was not opened:", error);
    return false;
}

// A save that fails is reported and the dialog comes back with the same
// name, so that the user can correct it or cancel.
void save_scenario_as(HWND main_window) {
    std::string name = last_scenario;
    for (;;) {
        FileDialog dialog;
        prepare_file_dialog(&dialog, main_window, name.c_str(), "Save scenario as", kFilter, "scenario",
                            OFN_OVERWRITEPROMPT);
        if (!GetSaveFileNameA(&dialog.record)) return;
        const InterventionMode scheme = scheme_of(model_parameters.mode);
        std::string error;
        const std::string observed = has_observed_data() ? window_observed.path : "";
        if (write_scenario_file(dialog.path, scheme, &error, observed, view_options.series_shown)) {
            last_scenario = dialog.path;
            return;
        }
        report(main_window, "The scenario was not saved:", error);
        name = dialog.path;
    }
}
