// quorvane-run's commands; each returns the exit status (0, or 2 after a
// one-line message on standard error).
#pragma once

#include <string>
#include <vector>

int run_command(const std::vector<std::string>& arguments);
int sweep_command(const std::vector<std::string>& arguments);
int fit_command(const std::vector<std::string>& arguments);

// The fit's lines of --help, after the others.
extern const char kFitUsage[];

// The message of a failed command, as the program prints it; returns 2.
int report_failure(const std::string& message);
