// View / Fit to run (and quorvane-run --fit): the axis ranges that show the
// whole current run.
#pragma once

// Sets the chart scale as typing the fitted ranges into the Scale dialog and
// pressing OK would; never reruns. Before the first run there is nothing to
// fit and nothing changes.
void fit_chart_to_run();
