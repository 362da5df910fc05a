// Which of the five series the chart shows: View / Series, a click on a
// legend row, `series = E,I,B` in a scenario and --series on the command
// line. A hidden series is neither drawn nor fitted; its legend row stays,
// greyed, so the legend keeps its place.
#pragma once

#include "chart/chart.h"
#include "chart/chart_parts.h"

bool every_series_shown(const bool shown[kSeriesCount]);

// The series whose legend row holds a logical point of a chart drawn with
// the layout (chart_layout_for_area's for the area it fills), or -1: the
// row's sample line and name, a line height high.
int legend_series_at(const ChartLayout& layout, int x, int y);
