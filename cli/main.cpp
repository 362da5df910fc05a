// quorvane-run: the window program's runs from the command line, and sweeps
// over grids of settings. See kUsage (quorvane-run --help).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "model/message_text.h"

int report_failure(const std::string& message) {
    // Whatever the user typed is quoted as text, never as terminal controls.
    std::fprintf(stderr, "quorvane-run: %s\n", escaped_text(message).c_str());
    return 2;
}

int report_warning(const std::string& message) {
    std::string line = escaped_text(message);
    if (!line.empty() && line[0] >= 'A' && line[0] <= 'Z') line[0] = static_cast<char>(line[0] - 'A' + 'a');
    std::fprintf(stderr, "quorvane-run: warning: %s\n", line.c_str());
    return 3;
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
