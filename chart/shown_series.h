// Which of the five series the chart shows: View / Series, a click on a
// legend row, `series = E,I,B` in a scenario and --series on the command
// line. A hidden series is neither drawn nor fitted; its legend row stays,
// greyed, so the legend keeps its place.
#pragma once

#include "chart/chart.h"

// All on at start.
extern bool series_shown[kSeriesCount];

bool every_series_shown();
void show_every_series();

// The series whose legend row holds a logical point of the last drawn
// chart, or -1: the row's sample line and name, a line height high.
int legend_series_at(int x, int y);
