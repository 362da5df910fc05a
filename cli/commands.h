// quorvane-run's commands; each returns the exit status: 0; 2 after a
// one-line message on standard error; 3 when the outputs were written but
// hold numbers that are not finite, after a one-line warning.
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
// The warning of outputs written with numbers that are not finite; returns 3.
int report_warning(const std::string& message);
