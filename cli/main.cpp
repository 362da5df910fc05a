// quorvane-run: the window program's runs from the command line, and sweeps
// over grids of settings. See kUsage (quorvane-run --help).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/commands.h"

int report_failure(const std::string& message) {
    std::fprintf(stderr, "quorvane-run: %s\n", message.c_str());
    return 2;
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument != "--help" && argument != "-h") continue;
        std::fputs(kUsage, stdout);
        std::fputs(kFitUsage, stdout);
        return 0;
    }
    if (!arguments.empty() && arguments.front() == "sweep")
        return sweep_command(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (!arguments.empty() && arguments.front() == "fit")
        return fit_command(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    return run_command(arguments);
}
