#include "cli/plotted_sweep.h"

#include <cstdio>
#include <string>

#include "chart/parameter_plot.h"
#include "cli/commands.h"
#include "cli/pending_outputs.h"
#include "cli/sweep.h"
#include "cli/sweep_plot.h"
#include "model/replace_file.h"
#include "platform/image_png.h"

namespace {

void paint_plot(HDC dc, int width, int height, void* plot) {
    draw_parameter_plot(dc, 0, 0, width, height, *static_cast<const ParameterPlot*>(plot));
}

bool begin_output(const std::string& path, const std::string& bytes, OutputFile** file, std::string* error) {
    std::string reason;
    *file = output_begin(path, &reason);
    if (*file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), output_stream(*file)) == bytes.size())
        return true;
    if (*file != nullptr) reason = "the text could not be written";
    *error = "cannot write " + path + ": " + reason;
    return false;
}

}  // namespace

int plotted_sweep(const SweepOptions& options, bool show_progress) {
    SweepReport report;
    report.show_progress = show_progress;
    std::string csv, error, png, reason;
    ParameterPlot plot;
    // The rows in memory, as the window's parameter plot makes them.
    if (!sweep_csv(sweep_job(options), SweepStop{}, &csv, &report, &error) || !sweep_plot(options, csv, &plot, &error))
        return report_failure(error);
    if (!paint_png(options.width, options.height, paint_plot, &plot, &png, &reason))
        return report_failure("cannot write " + options.png + ": " + reason);
    PendingOutputs outputs;
    if (!begin_output(options.png, png, &outputs.picture, &error)) return report_failure(error);
    if (!options.output.empty() && !begin_output(options.output, csv, &outputs.text, &error))
        return report_failure(error);
    if (outputs.text != nullptr && !commit_output(&outputs.text, options.output, &error)) return report_failure(error);
    if (!commit_output(&outputs.picture, options.png, &error)) return report_failure(error);
    if (options.output.empty() &&
        (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0))
        return report_failure("cannot write the standard output");
    if (report.non_finite == 0) return 0;
    return report_warning(std::to_string(report.non_finite) + " of " + std::to_string(options.scenarios) +
                          " scenarios are not finite: their rows hold nan or inf");
}
