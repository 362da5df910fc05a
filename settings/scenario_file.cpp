#include "settings/scenario_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "settings/settings_by_name.h"
#include "model/message_text.h"
#include "model/replace_file.h"
#include "model/shortest_text.h"
#include "settings/scheme.h"
#include "settings/series_set.h"
#include "settings/text_lines.h"

namespace {

constexpr std::string_view kSchemeName = "scheme";
constexpr std::string_view kSeriesName = "series";  // the series the chart shows
constexpr std::string_view kObservedName = "observed";

std::string quoted(std::string_view text) { return "'" + text_excerpt(text) + "'"; }

// A scenario read into its settings, each with the line it stands on.
struct Scenario {
    std::vector<NamedSetting> settings;
    std::vector<int> lines;
    bool has_scheme = false;
    int scheme_line = 0;
    InterventionMode scheme = NoIntervention;
    bool has_series = false;
    bool series[kResultColumns] = {};
    std::string_view observed;  // the observed data's file, as written
};

bool read_scheme(std::string_view value, int number, Scenario* scenario, std::string* error) {
    if (!scheme_named(value, &scenario->scheme)) {
        *error = at_line(number, "scheme " + quoted(value) + " is none of " + std::string(kSchemeNameList));
        return false;
    }
    scenario->has_scheme = true;
    scenario->scheme_line = number;
    return true;
}

// The line a name stood on before, or 0.
int earlier_line(const Scenario& scenario, std::string_view name) {
    if (name == kSchemeName) return scenario.has_scheme ? scenario.scheme_line : 0;
    for (std::size_t i = 0; i < scenario.settings.size(); ++i)
        if (scenario.settings[i].name == name) return scenario.lines[i];
    return 0;
}

// One line: blank, a comment, or `name = value` with a known name and a
// value that is one number (or a scheme's name).
bool read_line(std::string_view line, int number, Scenario* scenario, std::string* error) {
    if (line.empty() || line.front() == '#') return true;
    const std::size_t equals = line.find('=');
    const std::string_view name = trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    const std::string_view value = equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1));
    if (name.empty() || value.empty()) {
        *error = at_line(number, quoted(line) + " is no 'name = value'");
        return false;
    }
    if (const int before = earlier_line(*scenario, name); before != 0) {
        *error = at_line(number, text_excerpt(name) + " is given twice, on lines " + std::to_string(before) + " and " +
                                     std::to_string(number));
        return false;
    }
    if (name == kSchemeName) return read_scheme(value, number, scenario, error);
    if (name == kObservedName) {
        scenario->observed = value;
        return true;
    }
    if (name == kSeriesName) {
        scenario->has_series = read_series_set(value, scenario->series);
        if (!scenario->has_series)
            *error = at_line(number, "series " + quoted(value) + " is no set of S, E, I, R, B such as E,I,B");
        return scenario->has_series;
    }
    const NamedSetting setting = {name, value};
    if (!check_named_setting(setting, error)) {
        *error = at_line(number, *error);
        return false;
    }
    scenario->settings.push_back(setting);
    scenario->lines.push_back(number);
    return true;
}

// The line of the first setting that the dialogs refuse on its own; the
// first setting's when only their combination is refused.
int refused_line(const Scenario& scenario, std::string* error) {
    for (std::size_t i = 0; i < scenario.settings.size(); ++i) {
        Settings probe = current_settings();
        if (!apply_named_settings_to(&probe, std::span(&scenario.settings[i], 1), error)) return scenario.lines[i];
    }
    return scenario.lines.empty() ? 0 : scenario.lines.front();
}

// Whether the settings read so far are refused; *error then names the line.
bool refused_so_far(const Scenario& scenario, std::string* error) {
    Settings probe = current_settings();
    std::string combined;
    if (apply_named_settings_to(&probe, scenario.settings, &combined)) return false;
    std::string single;
    const int line = refused_line(scenario, &single);
    *error = at_line(line, single.empty() ? combined : single);
    return true;
}

bool read_scenario(std::string_view text, Scenario* scenario, std::string* error) {
    if (!is_text(text)) {
        *error = "not a text file";
        return false;
    }
    return for_each_line(text, [&](int number, std::string_view line) {
        std::string line_error;
        if (read_line(line, number, scenario, &line_error)) return true;
        // An earlier line the dialogs refuse is the first faulty one.
        if (!refused_so_far(*scenario, error)) *error = line_error;
        return false;
    });
}

// A scenario is a few hundred bytes; anything near this is some other file.
constexpr std::size_t kLargestScenario = 1 << 20;

bool read_file(const std::string& path, std::string* text, std::string* reason) {
    if (read_regular_file(path, kLargestScenario, text, reason)) return true;
    if (*reason == "it is too large") *reason = "it is too large for a scenario";
    return false;
}

bool write_text(std::FILE* file, void* context) {
    const std::string& text = *static_cast<const std::string*>(context);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// A scenario that sets the time span but no x range shows its whole run: x
// from 0 to T_max as View / Fit to run sets it, y as it was. One that names
// xmin or xmax keeps them.
void show_whole_time_span(const Scenario& scenario) {
    bool time_span = false;
    for (const NamedSetting& setting : scenario.settings) {
        if (setting.name == "xmin" || setting.name == "xmax") return;
        time_span = time_span || setting.name == "tmax";
    }
    if (!time_span) return;
    const ModelParameters& p = model_parameters;
    const std::string xmax = shortest_text(static_cast<double>(p.step_count * static_cast<long double>(p.dt)));
    const NamedSetting typed[] = {{"xmin", "0"}, {"xmax", xmax}};
    std::string refused;
    apply_named_settings(typed, &refused);
}

// Within the scenario's folder, relative to it; elsewhere, in full.
std::string observed_as_written(const std::string& scenario, const std::string& observed) {
    std::error_code failed;
    const std::filesystem::path file = std::filesystem::absolute(observed, failed).lexically_normal();
    const std::filesystem::path folder = std::filesystem::absolute(scenario, failed).lexically_normal().parent_path();
    if (failed) return observed;
    const std::filesystem::path relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return relative.generic_string();
}

}  // namespace

std::string scenario_text(InterventionMode scheme, const std::string& observed, const bool* series) {
    std::string text = "# Quorvane scenario: the scheme and every setting of the four dialogs\n";
    text += "scheme = " + std::string(scheme_name(scheme)) + "\n";
    for (std::string_view name : setting_names()) {
        double value = 0;
        setting_value(name, &value);
        text += std::string(name) + " = " + shortest_text(value) + "\n";
    }
    // Only a chart that hides a series says which it shows.
    if (series && !std::all_of(series, series + kResultColumns, [](bool on) { return on; }))
        text += std::string(kSeriesName) + " = " + series_set_text(series) + "\n";
    if (!observed.empty()) text += std::string(kObservedName) + " = " + observed + "\n";
    return text;
}

bool apply_scenario_text(std::string_view text, InterventionMode* scheme, std::string* error, std::string* observed,
                         bool* series) {
    Scenario scenario;
    if (!read_scenario(text, &scenario, error) || refused_so_far(scenario, error)) return false;
    // The dialogs' rules fit what the file leaves out around what it names;
    // what it names stands as written, so that a saved scenario reopens to
    // the very settings it was saved from.
    Settings settings = current_settings();
    apply_named_settings_to(&settings, scenario.settings, error);
    keep_named_values(&settings, scenario.settings);
    store_settings(settings);
    show_whole_time_span(scenario);
    if (scenario.has_scheme) *scheme = scenario.scheme;
    if (scenario.has_series && series) std::copy(std::begin(scenario.series), std::end(scenario.series), series);
    if (observed) *observed = std::string(scenario.observed);
    return true;
}

bool apply_scenario_file(const std::string& path, InterventionMode* scheme, std::string* error, std::string* observed,
                         bool* series) {
    std::string text, reason;
    if (!read_file(path, &text, &reason)) {
        *error = escaped_text(path) + ": " + reason;
        return false;
    }
    if (apply_scenario_text(text, scheme, error, observed, series)) {
        if (observed && !observed->empty() && std::filesystem::path(*observed).is_relative())
            *observed = (std::filesystem::path(path).parent_path() / *observed).string();
        return true;
    }
    *error = escaped_text(path) + (error->rfind("line ", 0) == 0 ? ", " : ": ") + *error;
    return false;
}

bool write_scenario_file(const std::string& path, InterventionMode scheme, std::string* error,
                         const std::string& observed, const bool* series) {
    std::string text = scenario_text(scheme, observed.empty() ? observed : observed_as_written(path, observed), series);
    std::string reason;
    if (replace_file(path, write_text, &text, &reason)) return true;
    *error = escaped_text(path) + ": " + reason;
    return false;
}
