// A sweep with --png: the CSV and the parameter plot, each made complete
// before either appears.
#pragma once

#include "cli/cli_options.h"

// Runs the checked sweep, draws its plot and writes both; returns the exit
// status after reporting as sweep_command does.
int plotted_sweep(const SweepOptions& options, bool show_progress);
