// The parameter plot's record of a sweep: its scheme, the settings it holds
// away from the defaults, the values swept and the outcomes of its rows, the
// very numbers the sweep's CSV shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/parameter_plot.h"
#include "sweep/sweep.h"
#include "sweep/sweep_job.h"

constexpr long long kMostPlottedScenarios = 100000;

// The plot of the sweep whose rows are given, showing the outcomes `shown`.
// False with the message when the rows are not the whole grid's.
bool plot_of_sweep(const SweepJob& job, const SweepRows& rows, const std::vector<int>& shown, ParameterPlot* plot,
                   std::string* error);
