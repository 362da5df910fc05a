// Everything the chart draws besides the program's own records: the
// compared and kept runs, the summary box, the shaded periods, which series
// are shown, the logarithmic axis and observed points. One record, handed
// to draw_chart; a default one draws the plain chart, call for call.
#pragma once

#include "chart/compared_run.h"
#include "chart/observed_points.h"
#include "chart/shading.h"
#include "chart/summary_box.h"

struct ChartOverlays {
    ComparedRun compared_run;  // table null: nothing compared
    // Drawn beneath the previous run in the styles of kKeptRunStyles, oldest first.
    ComparedRun kept_runs[kMostKeptRuns];
    int kept_run_count = 0;
    SummaryBox summary_box;
    ShadedPeriods shaded_periods;
    bool series_shown[kSeriesCount] = {true, true, true, true, true};
    bool log_y_axis = false;
    ObservedPoints observed_points;  // days null: nothing observed
};

// The chart of result_table with the overlays; draw_chart(dc, l, t, r, b)
// is this with a default record.
void draw_chart(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays);
