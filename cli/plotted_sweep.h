// A sweep with --png: the CSV and the parameter plot, each made complete
// before either appears.
#pragma once

#include <string>

#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "sweep/sweep_job.h"

// --plot's columns are outcome names, each once; --png needs the whole grid
// of one or two ranges, at most kMostPlottedScenarios; --plot needs --png.
// False with the message.
bool check_plot_options(const SweepOptions& options, std::string* error);

// Runs the checked sweep of the options, draws its plot and writes both;
// returns the exit status after reporting as sweep_command does. The
// progress goes to the line when one is given.
int plotted_sweep(const SweepOptions& options, const SweepJob& job, ProgressLine* line);
