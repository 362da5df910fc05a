// The View menu's choices for quorvane-run's picture of a run, so that a
// script's picture shows what the window shows.
#pragma once

#include "cli/cli_options.h"

// After the run: --fit sets the axis ranges as View / Fit to run does (as if
// typed into Scale) for the series shown and the axis --log asks for.
void apply_picture_view(const RunOptions& options);
