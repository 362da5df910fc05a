// The axis ranges that show a whole run: View / Fit to run.
#pragma once

#include "chart/chart.h"
#include "model/parameters.h"

// The smallest of 1, 2 or 5 times a power of ten that is at least value;
// 1 for a value of 0 or less.
double round_up_to_1_2_5(double value);

// x from 0 to the run's time span, y from 0 to the largest value the chart
// draws of the current run's shown series (B ten times enlarged), rounded up
// to 1, 2 or 5 times a power of ten; on the logarithmic axis whole decades
// from the one at or below the smallest positive shown value to the one at
// or above the largest. Values that are no finite number are passed over.
ChartScale fitted_scale(const bool series_shown[kSeriesCount], bool log_y_axis);
