// View / Keep this run and Clear kept runs: up to four runs kept for
// comparing, each a copy of its table and its settings, lost at exit like
// temp.dat. The chart draws them beneath the current run.
#pragma once

// Keeps the current run (nothing before the first run, nothing when a run
// of the same settings is kept already); with four kept, the oldest goes.
void keep_current_run();
void clear_kept_runs();

// Points the chart's kept runs at the copies, each with a legend row naming
// what differs from the current run.
void show_kept_runs();
