/*
 * Checks a sweep's --plot and --png options and builds the parameter plot from a sweep's CSV.
 * plotted_outcomes turns the --plot lists, or the default pair, into outcome indices.
 * check_plot_options runs it before any sweep starts. sweep_plot runs it again on the same
 * options, so the plot takes the columns in the order they were named.
 */
#include "cli/sweep_plot.h"

#include <sstream>

#include "model/run_summary.h"

namespace {

// The outcomes plotted when no --plot option is given at all.
const char* const kDefaultPlot[] = {"peak_I", "final_R"};

// The outcome columns --plot names, in the order named.
bool plotted_outcomes(const SweepOptions& options, std::vector<int>* shown, std::string* error) {
    std::vector<std::string> names;
    for (const std::string& text : options.plot) {
        std::stringstream list(text);
        for (std::string name; std::getline(list, name, ',');) names.push_back(name);
        // getline yields nothing after a trailing comma, so the empty name is added here and
        // reaches the lookup below as written; "peak_I," gives "peak_I" and "".
        if (!text.empty() && text.back() == ',') names.push_back("");
    }
    // Only a missing --plot takes the default; a --plot with an unknown or empty name is still
    // judged by the lookup below.
    if (options.plot.empty()) names.assign(std::begin(kDefaultPlot), std::end(kDefaultPlot));
    for (const std::string& name : names) {
        const int outcome = plot_outcome_named(name);
        if (outcome < 0) {
            *error = "unknown --plot column '" + name + "': expected some of " + kSummaryColumns;
            return false;
        }
        // A linear scan of the names taken so far; shown is never cleared here, so callers pass an
        // empty vector.
        for (int earlier : *shown)
            if (earlier == outcome) {
                *error = "--plot names " + name + " more than once";
                return false;
            }
        shown->push_back(outcome);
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
    // Column errors are reported before range, shard or size errors, since plotted_outcomes has
    // already returned.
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

// The same outcome list the options check accepted, in the same order, goes to plot_of_sweep with
// the CSV.
bool sweep_plot(const SweepOptions& options, const std::string& csv, ParameterPlot* plot, std::string* error) {
    std::vector<int> shown;
    return plotted_outcomes(options, &shown, error) && plot_of_sweep(sweep_job(options), csv, shown, plot, error);
}
