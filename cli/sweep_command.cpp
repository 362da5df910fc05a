// A sweep to standard output or to a file that appears only when complete.
#include <cstdio>
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/plotted_sweep.h"
#include "cli/sweep.h"
#include "cli/sweep_plot.h"
#include "model/replace_file.h"
#include "platform/console.h"

namespace {

struct SweepOutput {
    const SweepOptions* options;
    SweepReport report;
    std::string error;
};

bool write_sweep(std::FILE* file, void* context) {
    SweepOutput& output = *static_cast<SweepOutput*>(context);
    return run_sweep(*output.options, file, &output.report, &output.error);
}

}  // namespace

int sweep_command(const std::vector<std::string>& arguments) {
    SweepOptions options;
    std::string error;
    if (!read_sweep_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error) ||
        !check_plot_options(options, &error) || !check_sweep(options, &error))
        return report_failure(error);
    SweepOutput output = {&options, {}, {}};
    // The progress line goes where it is seen and mixes into nothing.
    output.report.show_progress =
        standard_error_is_terminal() && !(options.output.empty() && standard_output_is_standard_error_terminal());
    if (!options.png.empty()) return plotted_sweep(options, output.report.show_progress);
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
