// The runs the window knows: the current one, by the settings it was made
// from, and the one before it, kept as a copy of its table for comparing.
#pragma once

#include "model/parameters.h"
#include "model/run.h"

struct RunRecord {
    bool made = false;         // no run yet: nothing to save or compare
    ModelParameters settings;  // as they stood when the run was made, mode included
};

extern RunRecord current_run;
extern RunRecord previous_run;
// Rows 0 .. previous_run.settings.step_count of the run before the current one.
extern ResultTable previous_table;

// Before a new run: the current run becomes the previous one.
void keep_current_run_as_previous();
// After a run: the settings it was made from.
void record_current_run();
// Forgets both runs (a new window starts without any).
void forget_runs();
