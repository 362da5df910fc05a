/*
 * Builds the parameter plot's record of a finished sweep. plot_of_sweep refuses rows that do not
 * cover the whole grid, then fills in the scheme, the fixed settings as name=value texts, each
 * swept setting with its values, and the outcome columns. fixed_settings applies the job's values
 * over its start and lists those that differ from the defaults, skipping settings the scheme does
 * not use or the sweep varies. swept_setting rebuilds each range's values from their texts, so
 * they match the numbers the rows were run with.
 */
#include "sweep/sweep_plot.h"

#include <algorithm>
#include <iterator>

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
    Settings settings = job.start;
    std::string refused;
    apply_named_settings_to(&settings, named_settings(job.values), &refused);
    const Settings defaults{kDefaultParameters, kDefaultChartScale};
    std::vector<std::string> fixed;
    for (std::string_view name : setting_names()) {
        double value = 0, default_value = 0;
        // A swept setting is left out here because the plot's swept list shows it.
        if (!scheme_uses_setting(name, job.scheme) || swept(job, name)) continue;
        if (!setting_value(settings, name, &value) || !setting_value(defaults, name, &default_value)) continue;
        // The comparison is exact, so a value typed as 3.0 against a default of 3 is not listed.
        if (value != default_value) fixed.push_back(std::string(name) + "=" + shortest_text(value));
    }
    return fixed;
}

SweptSetting swept_setting(const SweepRange& range) {
    SweptSetting setting{range.name, range.from_text, range.to_text, range.step_text, {}};
    // Each value goes through its text and back as a dialog reads it, so 0.1:0.5:0.1 gives 0.3
    // here, not 0.30000000000000004.
    for (long long i = 0; i < range.count; ++i) setting.values.push_back(typed_number(range_value_text(range, i)));
    return setting;
}

}  // namespace

static_assert(kSweepOutcomes == kPlotOutcomes, "the plot's outcomes are the rows' columns");

bool plot_of_sweep(const SweepJob& job, const SweepRows& rows, const std::vector<int>& shown, ParameterPlot* plot,
                   std::string* error) {
    *plot = {};
    // Only the first column's length is checked; the rows of one shard of several fall short of
    // job.scenarios and are refused.
    if (rows.outcomes[0].size() != static_cast<std::size_t>(job.scenarios)) {
        *error = "the sweep's rows are not the whole grid's";
        return false;
    }
    plot->scheme = job.scheme;
    plot->fixed = fixed_settings(job);
    for (const SweepRange& range : job.ranges) plot->swept.push_back(swept_setting(range));
    plot->shown = shown;
    // Copies every outcome column whole; the static_assert above keeps both arrays the same
    // length.
    std::copy(std::begin(rows.outcomes), std::end(rows.outcomes), std::begin(plot->outcomes));
    return true;
}
