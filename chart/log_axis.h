// The logarithmic y axis, which the user turns on in the View menu: whole
// decades from the one at or below ymin (1 when ymin is 0 or less) to the
// one at or above ymax, so curves spanning 1 to 100,000 persons are read at a
// glance, and a y min below 1 shows how deep a suppression goes.
#pragma once

#include "chart/chart_parts.h"

// False when ymax is no positive finite number, so there is no axis to draw.
bool log_decades(double ymin, double ymax, DecadeRange* range);

// The logical y of 10^(lowest + step) for a step in 0 .. count, rounded as
// the curves' values are: step * (H / count) + 0.5, truncated.
int decade_y(int step, const DecadeRange& range, int height);

// The grid's rows on the layout's logarithmic axis: a full line at every inner decade,
// ticks at both edges for 2 .. 9 times each decade while they stay apart.
void draw_log_grid_rows(HDC dc, const ChartLayout& layout);
// "1", "10", "100" ... left of the decades' lines, fewer when they crowd.
void draw_log_labels(HDC dc, const ChartLayout& layout);
