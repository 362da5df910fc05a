// The run the chart draws beneath the current one when the window compares
// runs: the same five series in the same colours, with dotted pens, and one
// more legend row.
#pragma once

#include "chart/chart_parts.h"
#include "model/run.h"

struct ComparedRun {
    const ResultTable* table = nullptr;  // null: the chart compares nothing
    int step_count = 0;                  // that run's settings, not today's
    double dt = 0;
};

// Set by the window; render_view draws it on screen and on paper alike.
extern ComparedRun compared_run;

// The legend row's text, at most 18 characters.
constexpr char kComparedLegendText[] = "Previous run";
static_assert(sizeof kComparedLegendText - 1 <= 18);

// The legend row below the five series' rows.
void draw_compared_legend(HDC dc, const ChartLayout& layout);
// The compared run's curves, under the same frame test as the current ones.
void draw_compared_curves(HDC dc, const ChartLayout& layout);
