// A sweep to standard output or to a file that appears only when complete.
#include <cstdio>
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/plotted_sweep.h"
#include "cli/progress_line.h"
#include "settings/settings_by_name.h"
#include "model/replace_file.h"
#include "platform/console.h"
#include "sweep/sweep.h"

namespace {

struct SweepOutput {
    const SweepJob* job;
    ProgressLine* line;  // null when no progress is shown
    SweepReport report;
    std::string error;
};

bool write_sweep(std::FILE* file, void* context) {
    SweepOutput& output = *static_cast<SweepOutput*>(context);
    output.report.progress = progress_on(output.line);
    const bool written = run_sweep(*output.job, file, &output.report, &output.error);
    end_progress_line(output.line);
    return written;
}

// The progress line goes where it is seen and mixes into nothing.
bool progress_shown(const SweepOptions& options) {
    return standard_error_is_terminal() && !(options.output.empty() && standard_output_is_standard_error_terminal());
}

}  // namespace

int sweep_command(const std::vector<std::string>& arguments) {
    SweepOptions options;
    std::string error;
    if (!read_sweep_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error) ||
        !check_plot_options(options, &error))
        return report_failure(error);
    // The scenario file, if any, is part of the settings the sweep starts from.
    const SweepJob job = sweep_job(options, current_settings());
    if (!check_sweep(job, &error)) return report_failure(error);
    ProgressLine line;
    SweepOutput output = {&job, progress_shown(options) ? &line : nullptr, {}, {}};
    if (!options.png.empty()) return plotted_sweep(options, job, output.line);
    // Standard output takes the rows as they come, after every check has
    // passed; a file appears only when complete.
    std::string reason;
    const bool written = options.output.empty() ? write_sweep(stdout, &output)
                                                : replace_file(options.output, write_sweep, &output, &reason);
    if (!written) {
        const std::string where = options.output.empty() ? "the standard output" : options.output;
        if (output.report.write_failed) return report_failure("cannot write " + where + ": " + output.error);
        if (!output.error.empty()) return report_failure(output.error);
        return report_failure("cannot write " + where + ": " + reason);
    }
    if (output.report.non_finite == 0) return 0;
    return report_warning(std::to_string(output.report.non_finite) + " of " + std::to_string(options.scenarios) +
                          " scenarios are not finite: their rows hold nan or inf");
}
