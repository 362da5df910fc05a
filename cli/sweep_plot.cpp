#include "cli/sweep_plot.h"

#include <charconv>
#include <sstream>

#include "cli/sweep_grid.h"
#include "dialogs/dialog_fields.h"
#include "dialogs/settings_by_name.h"
#include "model/run_summary.h"
#include "model/shortest_text.h"

namespace {

const char* const kDefaultPlot[] = {"peak_I", "final_R"};

// The outcome columns --plot names, in the order named.
bool plotted_outcomes(const SweepOptions& options, std::vector<int>* shown, std::string* error) {
    std::vector<std::string> names;
    for (const std::string& text : options.plot) {
        std::stringstream list(text);
        for (std::string name; std::getline(list, name, ',');) names.push_back(name);
        if (!text.empty() && text.back() == ',') names.push_back("");
    }
    if (options.plot.empty()) names.assign(std::begin(kDefaultPlot), std::end(kDefaultPlot));
    for (const std::string& name : names) {
        const int outcome = plot_outcome_named(name);
        if (outcome < 0) {
            *error = "unknown --plot column '" + name + "': expected some of " + kSummaryColumns;
            return false;
        }
        for (int earlier : *shown)
            if (earlier == outcome) {
                *error = "--plot names " + name + " more than once";
                return false;
            }
        shown->push_back(outcome);
    }
    return true;
}

// Whether a setting counts for the scheme: the one-time slots only for the
// one-time scheme, the thresholds only for the intermittent one, the chart's
// ranges never.
bool counts_for(const std::string_view name, InterventionMode scheme) {
    const bool one_time = name.starts_with("redct") || name.starts_with("start") || name.starts_with("stop");
    const bool intermittent = name == "reduction" || name == "on" || name == "off";
    const bool scale = name == "xmin" || name == "xmax" || name == "ymin" || name == "ymax";
    if (scale) return false;
    if (one_time) return scheme == OneTime;
    if (intermittent) return scheme == Intermittent;
    return true;
}

bool swept(const SweepOptions& options, std::string_view name) {
    for (const SweepRange& range : options.ranges)
        if (range.name == name) return true;
    return false;
}

// "name=value" for each setting the sweep holds fixed away from its default.
std::vector<std::string> fixed_settings(const SweepOptions& options) {
    Settings settings = current_settings();
    std::string refused;
    apply_named_settings_to(&settings, named_settings(options.values), &refused);
    const Settings defaults{kDefaultParameters, kDefaultChartScale};
    std::vector<std::string> fixed;
    for (std::string_view name : setting_names()) {
        double value = 0, default_value = 0;
        if (!counts_for(name, options.scheme) || swept(options, name)) continue;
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

bool check_plot_options(const SweepOptions& options, std::string* error) {
    if (options.png.empty()) {
        if (options.plot.empty()) return true;
        *error = "--plot needs --png FILE";
        return false;
    }
    std::vector<int> shown;
    if (!plotted_outcomes(options, &shown, error)) return false;
    if (options.ranges.empty() || options.ranges.size() > 2) {
        *error = "--png plots a sweep of one or two ranges";
    } else if (options.shards != 1) {
        *error = "--png plots the whole sweep, not a --shard of it";
    } else if (options.scenarios > kMostPlottedScenarios) {
        *error = "--png plots at most " + std::to_string(kMostPlottedScenarios) + " scenarios";
    } else {
        return true;
    }
    return false;
}

bool sweep_plot(const SweepOptions& options, const std::string& csv, ParameterPlot* plot, std::string* error) {
    *plot = {};
    plot->scheme = options.scheme;
    plot->fixed = fixed_settings(options);
    for (const SweepRange& range : options.ranges) plot->swept.push_back(swept_setting(range));
    if (!plotted_outcomes(options, &plot->shown, error)) return false;
    if (read_rows(csv, options.ranges.size(), plot) &&
        plot->outcomes[0].size() == static_cast<std::size_t>(options.scenarios))
        return true;
    *error = "the sweep's rows could not be read back for the plot";
    return false;
}
