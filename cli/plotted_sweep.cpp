/*
 * Runs the whole sweep into memory, turns the chosen outcome columns into a parameter plot and
 * paints it as PNG bytes. It then stages the picture and any -o CSV as temporaries and commits
 * them. Only then does the CSV go to standard output when no -o was given. check_plot_options
 * validates before the sweep, and plotted_outcomes runs again afterwards to get the columns.
 */
#include "cli/plotted_sweep.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "chart/parameter_plot.h"
#include "cli/commands.h"
#include "cli/pending_outputs.h"
#include "model/replace_file.h"
#include "model/run_summary.h"
#include "platform/image_png.h"
#include "sweep/sweep.h"
#include "sweep/sweep_plot.h"

namespace {

// Used only when no --plot was given.
const char* const kDefaultPlot[] = {"peak_I", "final_R"};

// The outcome columns --plot names, in the order named.
bool plotted_outcomes(const SweepOptions& options, std::vector<int>* shown, std::string* error) {
    std::vector<std::string> names;
    for (const std::string& text : options.plot) {
        std::stringstream list(text);
        for (std::string name; std::getline(list, name, ',');) names.push_back(name);
        // getline drops a trailing empty field, so "peak_I," would lose it; it is added back so
        // the empty name is checked like any other.
        if (!text.empty() && text.back() == ',') names.push_back("");
    }
    if (options.plot.empty()) names.assign(std::begin(kDefaultPlot), std::end(kDefaultPlot));
    for (const std::string& name : names) {
        const int outcome = plot_outcome_named(name);
        if (outcome < 0) {
            *error = "unknown --plot column '" + name + "': expected some of " + kSummaryColumns;
            return false;
        }
        // "peak_I,peak_I" fails on its second name.
        for (int earlier : *shown)
            if (earlier == outcome) {
                *error = "--plot names " + name + " more than once";
                return false;
            }
        shown->push_back(outcome);
    }
    return true;
}

// The void pointer is the ParameterPlot that plotted_sweep passes to paint_png.
void paint_plot(HDC dc, int width, int height, void* plot) {
    draw_parameter_plot(dc, 0, 0, width, height, *static_cast<const ParameterPlot*>(plot));
}

bool begin_output(const std::string& path, const std::string& bytes, OutputFile** file, std::string* error) {
    std::string reason;
    *file = output_begin(path, &reason);
    if (*file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), output_stream(*file)) == bytes.size())
        return true;
    // When output_begin failed, its own reason stands. A short write replaces the reason, and the
    // file stays in *file for PendingOutputs to abandon.
    if (*file != nullptr) reason = "the text could not be written";
    *error = "cannot write " + path + ": " + reason;
    return false;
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
    // Three ranges, or --shard 1/2, are refused here before any scenario runs.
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

int plotted_sweep(const SweepOptions& options, const SweepJob& job, ProgressLine* line) {
    SweepReport report;
    report.progress = progress_on(line);
    std::string csv, error, png, reason;
    SweepRows rows;
    std::vector<int> shown;
    ParameterPlot plot;
    // The rows in memory, as the window's parameter plot makes them.
    const bool made = sweep_csv(job, SweepStop{}, &csv, &rows, &report, &error);
    // The progress line is cleared before any message, so a failure is not printed over it.
    end_progress_line(line);
    if (!made || !plotted_outcomes(options, &shown, &error) || !plot_of_sweep(job, rows, shown, &plot, &error))
        return report_failure(error);
    if (!paint_png(options.width, options.height, paint_plot, &plot, &png, &reason))
        return report_failure("cannot write " + options.png + ": " + reason);
    PendingOutputs outputs;
    if (!begin_output(options.png, png, &outputs.picture, &error)) return report_failure(error);
    if (!options.output.empty() && !begin_output(options.output, csv, &outputs.text, &error))
        return report_failure(error);
    // The text file is committed before the picture.
    if (outputs.text != nullptr && !commit_output(&outputs.text, options.output, &error)) return report_failure(error);
    if (!commit_output(&outputs.picture, options.png, &error)) return report_failure(error);
    // Standard output gets the CSV only after both files were committed.
    if (options.output.empty() &&
        (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0))
        return report_failure("cannot write the standard output");
    // Rows holding nan or inf were still written; they turn status 0 into the warning's status 3.
    if (report.non_finite == 0) return 0;
    return report_warning(std::to_string(report.non_finite) + " of " + std::to_string(options.scenarios) +
                          " scenarios are not finite: their rows hold nan or inf");
}
