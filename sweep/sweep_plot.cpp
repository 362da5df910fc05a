#include "sweep/sweep_plot.h"

#include <charconv>
#include <sstream>

#include "settings/field_text.h"
#include "settings/scheme.h"
#include "settings/settings_by_name.h"
#include "model/run_summary.h"
#include "model/shortest_text.h"
#include "sweep/sweep_grid.h"

namespace {

bool swept(const SweepJob& job, std::string_view name) {
    for (const SweepRange& range : job.ranges)
        if (range.name == name) return true;
    return false;
}

// "name=value" for each setting the sweep holds fixed away from its default.
std::vector<std::string> fixed_settings(const SweepJob& job) {
    Settings settings = current_settings();
    std::string refused;
    apply_named_settings_to(&settings, named_settings(job.values), &refused);
    const Settings defaults{kDefaultParameters, kDefaultChartScale};
    std::vector<std::string> fixed;
    for (std::string_view name : setting_names()) {
        double value = 0, default_value = 0;
        if (!scheme_uses_setting(name, job.scheme) || swept(job, name)) continue;
        if (!setting_value(settings, name, &value) || !setting_value(defaults, name, &default_value)) continue;
        if (value != default_value) fixed.push_back(std::string(name) + "=" + shortest_text(value));
    }
    return fixed;
}

SweptSetting swept_setting(const SweepRange& range) {
    SweptSetting setting{range.name, range.from_text, range.to_text, range.step_text, {}};
    for (long long i = 0; i < range.count; ++i) {
        double value = 0;
        parse_field(range_value_text(range, i).c_str(), &value);
        setting.values.push_back(value);
    }
    return setting;
}

// The outcome columns of each row, after the swept values.
bool read_rows(const std::string& csv, std::size_t swept, ParameterPlot* plot) {
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        const char* at = line.data();
        const char* end = at + line.size();
        for (std::size_t column = 0; column < swept + kPlotOutcomes; ++column) {
            double value = 0;
            const auto [stop, failed] = std::from_chars(at, end, value);
            if (failed != std::errc() || (stop != end && *stop != ',')) return false;
            if (column >= swept) plot->outcomes[column - swept].push_back(value);
            at = stop == end ? end : stop + 1;
        }
    }
    return true;
}

}  // namespace

bool plot_of_sweep(const SweepJob& job, const std::string& csv, const std::vector<int>& shown, ParameterPlot* plot,
                   std::string* error) {
    *plot = {};
    plot->scheme = job.scheme;
    plot->fixed = fixed_settings(job);
    for (const SweepRange& range : job.ranges) plot->swept.push_back(swept_setting(range));
    plot->shown = shown;
    if (read_rows(csv, job.ranges.size(), plot) && plot->outcomes[0].size() == static_cast<std::size_t>(job.scenarios))
        return true;
    *error = "the sweep's rows could not be read back for the plot";
    return false;
}
