/*
 * Gathers the view options, the current run's summary and periods, the previous run, the kept runs
 * and the observed points into one ChartRequest, and the overlays come from that same record.
 * label_compared_runs has to run first so that the previous run's legend text is up to date.
 */
#include "app/window_chart.h"

#include <string>

#include "app/compare_label.h"
#include "app/kept_runs.h"
#include "app/observed_commands.h"
#include "app/run_history.h"
#include "app/view_options.h"

namespace {

// The previous run's legend row, kept here for the chart to point at.
std::string previous_label;

}  // namespace

void label_compared_runs() {
    if (previous_run.made)
        previous_label = comparison_label("Prev: ", previous_run.settings, current_run.settings, kComparedLegendText);
    label_kept_runs();
}

ChartRequest window_chart_request() {
    ChartRequest request;
    request.view = view_options;
    request.current_summary = current_run.summary;
    request.current_dt = current_run.settings.dt;
    request.current_periods = current_run.periods.data();
    request.current_period_count = static_cast<int>(current_run.periods.size());
    const ModelParameters& previous = previous_run.settings;
    // The previous table is pointed at only when a previous run was made. The legend points into
    // previous_label, so that string must outlive the request.
    request.previous = {previous_run.made ? &previous_table : nullptr, previous.step_count, previous.dt,
                        previous_run.summary, previous_label.c_str()};
    request.kept_count = kept_runs_for_chart(request.kept);
    request.observed = window_observed_points();
    return request;
}

ChartOverlays window_chart_overlays() { return chart_overlays(window_chart_request()); }
