#include "cli/picture_view.h"

#include <string>

#include "chart/fit_scale.h"
#include "chart/log_axis.h"
#include "dialogs/settings_by_name.h"
#include "model/shortest_text.h"

namespace {

// The fitted ranges typed into Scale, where the dialog's rules apply to them
// as to any values the user types.
void fit_scale_to_run() {
    const ChartScale fitted = fitted_scale();
    const std::string xmin = shortest_text(fitted.xmin), xmax = shortest_text(fitted.xmax),
                      ymin = shortest_text(fitted.ymin), ymax = shortest_text(fitted.ymax);
    const NamedSetting typed[] = {{"xmin", xmin}, {"xmax", xmax}, {"ymin", ymin}, {"ymax", ymax}};
    std::string refused;
    apply_named_settings(typed, &refused);
}

}  // namespace

void apply_picture_view(const RunOptions& options) {
    if (options.fit) fit_scale_to_run();
    log_y_axis = options.log;
}
