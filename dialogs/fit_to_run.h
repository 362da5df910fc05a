// View / Fit to run (and quorvane-run --fit): the axis ranges that show the
// whole current run.
#pragma once

#include "chart/chart.h"

// Sets the chart scale as typing the fitted ranges into the Scale dialog and
// pressing OK would, for the series shown and the axis drawn (whole decades
// on the logarithmic one); never reruns. Before the first run there is
// nothing to fit and nothing changes.
void fit_chart_to_run(const bool series_shown[kSeriesCount], bool log_y_axis);
