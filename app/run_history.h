// The runs the window knows: the current one, by the settings it was made
// from, and the one before it, kept as a copy of its table for comparing.
#pragma once

#include <vector>

#include "model/parameters.h"
#include "model/run.h"
#include "model/run_summary.h"

struct RunRecord {
    bool made = false;              // no run yet: nothing to save or compare
    ModelParameters settings;       // as they stood when the run was made, mode included
    RunSummary summary;             // its figures, as a sweep writes them
    std::vector<OnPeriod> periods;  // its steps with the reduction on
};

extern RunRecord current_run;
extern RunRecord previous_run;
// Rows 0 .. previous_run.settings.step_count of the run before the current one.
extern ResultTable previous_table;

// Whether two runs' settings and schemes make the same run: every setting
// the dialogs change, the scheme included.
bool same_run_settings(const ModelParameters& a, const ModelParameters& b);

// Before a new run: the current run becomes the previous one, unless the
// new run is the same as the current one (a dialog cancelled or only looked
// at, Calculate pressed again), which leaves the previous run as it was.
void keep_current_run_as_previous(const ModelParameters& next);
// The run about to be made for the window: its rows, shown to
// gather_summary_row with the gathering returned, give its summary and
// its periods (which go straight to current_run).
SummaryGathering start_current_run();
// After that run: the settings it was made from, and its summary.
void record_current_run(const RunSummary& summary);
// Forgets both runs and the kept ones (a new window starts without any).
void forget_runs();
