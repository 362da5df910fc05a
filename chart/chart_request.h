// What a caller asks the chart to show, in plain terms: the View menu's
// choices and the runs and data it knows. chart_overlays turns it into the
// record draw_chart takes, so the window, the printed page and
// quorvane-run's pictures make the same choices from the same facts.
#pragma once

#include "chart/chart_overlays.h"
#include "model/run.h"
#include "model/run_summary.h"

// The View menu's check items that change the chart.
struct ChartViewOptions {
    bool compare_runs = false;
    bool log_y_axis = false;
    bool run_summary = false;
    bool shade_periods = false;
    bool series_shown[kSeriesCount] = {true, true, true, true, true};
    bool show_observed = false;
};

// A run beside the chart's: where its rows are and what it was made with.
struct ChartRun {
    const ResultTable* table = nullptr;  // null: there is no such run
    int step_count = 0;
    double dt = 0;
    RunSummary summary{};
    const char* label = nullptr;  // its legend row; null: kComparedLegendText
};

struct ChartRequest {
    ChartViewOptions view;
    // The run in result_table: its summary and dt (the table stays result_table).
    RunSummary current_summary{};
    double current_dt = 0;
    const OnPeriod* current_periods = nullptr;
    int current_period_count = 0;
    ChartRun previous;  // drawn while the view compares runs
    ChartRun kept[kMostKeptRuns];
    int kept_count = 0;
    ObservedPoints observed;  // drawn while the view shows them
};

ChartOverlays chart_overlays(const ChartRequest& request);
