/*
 * Translates a ChartRequest into the ChartOverlays record that draw_chart takes. The view flags
 * and the series switches are copied. The previous run becomes the dotted compared run only when
 * comparing is on and the run has a table. Kept runs take their pen styles by position. The
 * summary box, the shading and the observed points each carry their view switch together with the
 * data.
 */
#include "chart/chart_request.h"

#include <algorithm>
#include <iterator>

namespace {

ComparedRun compared(const ChartRun& run, int style) { return {run.table, run.step_count, run.dt, run.label, style}; }

}  // namespace

ChartOverlays chart_overlays(const ChartRequest& request) {
    const ChartViewOptions& view = request.view;
    ChartOverlays overlays;
    std::copy(std::begin(view.series_shown), std::end(view.series_shown), overlays.series_shown);
    overlays.log_y_axis = view.log_y_axis;
    if (view.compare_runs && request.previous.table) overlays.compared_run = compared(request.previous, PS_DOT);
    // A negative count gives no kept runs, and one above kMostKeptRuns is cut down to it, so the
    // loop never reads past kept or kKeptRunStyles.
    overlays.kept_run_count = std::clamp(request.kept_count, 0, kMostKeptRuns);
    for (int i = 0; i < overlays.kept_run_count; ++i)
        overlays.kept_runs[i] = compared(request.kept[i], kKeptRunStyles[i]);
    // The previous run's column only while its curves are drawn too.
    overlays.summary_box = {view.run_summary,         request.current_summary,
                            request.current_dt,       overlays.compared_run.table != nullptr,
                            request.previous.summary, request.previous.dt};
    overlays.shaded_periods = {view.shade_periods, request.current_periods, request.current_period_count,
                               request.current_dt};
    if (view.show_observed) overlays.observed_points = request.observed;
    return overlays;
}
