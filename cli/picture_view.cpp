#include "cli/picture_view.h"

#include "dialogs/fit_to_run.h"

// Fit to run fits the shown series, and whole decades on a logarithmic axis.
void apply_picture_view(const RunOptions& options) {
    if (options.fit) fit_chart_to_run(options.series, options.log);
}
