// Observed values the chart lays over the run: a small cross at each, in the
// colour of the series it observes (daily values ten times enlarged, as the
// daily curve), drawn after the curves under the same frame test, with a
// legend row per observed series.
#pragma once

#include "chart/chart.h"
#include "chart/chart_parts.h"

struct ObservedPoints {
    const double* days = nullptr;  // count days; null: nothing observed
    int count = 0;
    // Per series (a result row's column number): count values, NaN where that
    // series was not observed on the day; null when it was never observed.
    const double* values[kSeriesCount] = {};
};

// The legend rows' texts, at most 18 characters.
extern const char* const kObservedLegendTexts[kSeriesCount];

// Half the width of a cross, logical units.
constexpr int kMarkerArm = 12;

// Rows below the series' rows and the compared run's.
void draw_observed_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
void draw_observed_markers(HDC dc, const ChartLayout& layout, const ObservedPoints& points);
