// The runs the chart draws beneath the current one: the previous run when
// the window compares runs, and up to four runs the user kept. Each is drawn
// with the five series' colours in a pen style of its own and has one more
// legend row naming it.
#pragma once

#include "chart/chart_parts.h"
#include "model/run.h"

constexpr int kLegendTextLimit = 18;  // characters of a compared run's legend row

struct ComparedRun {
    const ResultTable* table = nullptr;  // null: the chart compares nothing
    int step_count = 0;                  // that run's settings, not today's
    double dt = 0;
    const char* label = nullptr;  // null: kComparedLegendText
    int style = PS_DOT;
};

// The runs kept for comparing, drawn beneath the previous run in the styles
// of kKeptRunStyles, oldest first.
constexpr int kMostKeptRuns = 4;
constexpr int kKeptRunStyles[kMostKeptRuns] = {PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};

// The legend row's text when the window names no difference.
constexpr char kComparedLegendText[] = "Previous run";
static_assert(sizeof kComparedLegendText - 1 <= kLegendTextLimit);

// The legend rows below the five series' rows: the previous run's, then
// the kept runs'.
void draw_compared_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
// The compared runs' curves, under the same frame test as the current ones.
void draw_compared_curves(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
// How many legend rows the chart draws.
int legend_row_count(const ChartOverlays& overlays);
