// View / Keep this run and Clear kept runs: up to four runs kept for
// comparing, each a copy of its table and its settings, lost at exit like
// temp.dat. The chart draws them beneath the current run.
#pragma once

#include "chart/chart_request.h"

// Keeps the current run (nothing before the first run, nothing when a run
// of the same settings is kept already); with four kept, the oldest goes.
void keep_current_run();
void clear_kept_runs();

// Names what differs between each kept run and the current one, for its
// legend row.
void label_kept_runs();
// The kept runs as the chart is handed them, oldest first; how many.
int kept_runs_for_chart(ChartRun runs[kMostKeptRuns]);
