// The intervention periods shaded behind the grid and the curves (View /
// Intervention periods): one light band per run of steps with the
// reduction on, from the day its first step starts to the day its last
// step ends, cut to the frame.
#pragma once

#include "chart/chart_parts.h"
#include "model/run_summary.h"

struct ShadedPeriods {
    bool shown = false;
    const OnPeriod* periods = nullptr;
    int count = 0;
    double dt = 0;
};

// Light enough for the curves to read over it, and a pale grey in black
// and white.
constexpr COLORREF kShadeColour = RGB(255, 232, 196);

void draw_shading(HDC dc, const ChartLayout& layout, const ShadedPeriods& shaded);
