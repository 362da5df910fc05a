// The run summary drawn on the chart (View / Run summary): peak I and its
// day, peak daily infected and its day, final S and R, the attack rate and
// the days with the reduction on, in a box below the legend, with a second
// column for the compared run. The window and quorvane-run fill the record
// from the run's own summary; the chart only draws it.
#pragma once

#include "chart/chart_parts.h"
#include "model/run_summary.h"

struct SummaryBox {
    bool shown = false;
    RunSummary current{};
    double current_dt = 0;
    bool has_previous = false;  // a second column
    RunSummary previous{};
    double previous_dt = 0;
};

// The box's text lines, as the chart draws them.
int summary_line_count(const SummaryBox& box);
void summary_line(const SummaryBox& box, int index, char* text, int size);

// Below the legend's last row (`legend_rows` of them), right-aligned in the
// frame, or in the frame's upper left corner when that hides fewer points
// of the current and the previous run's shown series.
void draw_summary_box(HDC dc, const ChartLayout& layout, int legend_rows, const ChartOverlays& overlays);
