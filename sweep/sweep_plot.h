// The parameter plot's record of a sweep: its scheme, the settings it holds
// away from the defaults, the values swept and the outcomes read back from
// the sweep's CSV, so that the plot shows exactly the rows written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/parameter_plot.h"
#include "sweep/sweep_job.h"

constexpr long long kMostPlottedScenarios = 100000;

// The plot of the sweep whose CSV (header and rows, as written) is given,
// run on the program's current settings, showing the outcomes `shown`.
// False with the message when the text is not the whole grid's.
bool plot_of_sweep(const SweepJob& job, const std::string& csv, const std::vector<int>& shown, ParameterPlot* plot,
                   std::string* error);
