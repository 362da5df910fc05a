#include "cli/picture_view.h"

#include "chart/log_axis.h"
#include "dialogs/fit_to_run.h"

// The axis comes first: Fit to run fits whole decades on a logarithmic one.
void apply_picture_view(const RunOptions& options) {
    log_y_axis = options.log;
    if (options.fit) fit_chart_to_run();
}
