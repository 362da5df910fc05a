/*
 * Fits the chart axes to the current run: fitted_scale's ranges are turned into shortest text and
 * applied as the named settings xmin, xmax, ymin and ymax.
 */
#include "dialogs/fit_to_run.h"

#include <string>

#include "chart/fit_scale.h"
#include "settings/settings_by_name.h"
#include "model/shortest_text.h"

void fit_chart_to_run(const bool series_shown[kSeriesCount], bool log_y_axis) {
    // A negative mode is taken as no run yet, and nothing changes.
    if (model_parameters.mode < 0) return;
    const ChartScale fitted = fitted_scale(series_shown, log_y_axis);
    const std::string xmin = shortest_text(fitted.xmin), xmax = shortest_text(fitted.xmax),
                      ymin = shortest_text(fitted.ymin), ymax = shortest_text(fitted.ymax);
    const NamedSetting typed[] = {{"xmin", xmin}, {"xmax", xmax}, {"ymin", ymin}, {"ymax", ymax}};
    std::string refused;
    // Any refusal text is collected but not used.
    apply_named_settings(typed, &refused);
}
