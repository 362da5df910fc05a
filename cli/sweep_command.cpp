// A sweep to standard output or to a file that appears only when complete.
#include <cstdio>
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/sweep.h"
#include "model/replace_file.h"

namespace {

struct SweepOutput {
    const SweepOptions* options;
    std::string error;
};

bool write_sweep(std::FILE* file, void* context) {
    SweepOutput& output = *static_cast<SweepOutput*>(context);
    return run_sweep(*output.options, file, &output.error);
}

}  // namespace

int sweep_command(const std::vector<std::string>& arguments) {
    SweepOptions options;
    std::string error;
    if (!read_sweep_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error) ||
        !check_sweep(options, &error))
        return report_failure(error);
    if (options.output.empty()) {
        if (!run_sweep(options, stdout, &error)) return report_failure(error);
        return 0;
    }
    SweepOutput output = {&options, {}};
    std::string reason;
    if (replace_file(options.output, write_sweep, &output, &reason)) return 0;
    if (!output.error.empty()) return report_failure(output.error);
    return report_failure("cannot write " + options.output + ": " + reason);
}
