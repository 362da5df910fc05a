// The parameter plot of a sweep, as quorvane-run draws it with --png: the
// plot's record made from the sweep's CSV, and the options it needs.
#pragma once

#include <string>

#include "chart/parameter_plot.h"
#include "cli/cli_options.h"
#include "sweep/sweep_plot.h"

// --plot's columns are outcome names, each once; --png needs the whole grid
// of one or two ranges, at most kMostPlottedScenarios; --plot needs --png.
// False with the message.
bool check_plot_options(const SweepOptions& options, std::string* error);

// The plot of the sweep whose CSV (header and rows, as written) is given,
// run on the program's current settings. False with the message when the
// text is not the whole grid's.
bool sweep_plot(const SweepOptions& options, const std::string& csv, ParameterPlot* plot, std::string* error);
