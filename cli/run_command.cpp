// One run, as the window makes it after the same values were typed into its
// dialogs: the run's text, and the chart as a picture.
#include <cstdio>
#include <string>

#include "chart/chart.h"
#include "chart/view.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "fit/observed_data.h"
#include "chart/observed_points.h"
#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"
#include "platform/image_png.h"

namespace {

struct RunOutput {
    InterventionMode scheme;
    RunText text;
};

bool write_run_text(std::FILE* file, void* context) {
    const RunOutput& output = *static_cast<const RunOutput*>(context);
    return write_run(output.scheme, file, output.text);
}

bool write_bytes(std::FILE* file, void* context) {
    const std::string& bytes = *static_cast<const std::string*>(context);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

void paint_view(HDC dc, int width, int height, void*) { render_view(dc, 0, 0, width, height); }

// The observed data on the chart, as the window shows them.
void show_observed(const ObservedData& data) {
    if (data.days.empty()) return;
    observed_points.days = data.days.data();
    observed_points.count = static_cast<int>(data.days.size());
    for (int s = 0; s < kObservedSeriesCount; ++s)
        if (data.series[s].present) observed_points.values[s] = data.series[s].values.data();
}

bool write_picture(const RunOptions& options, std::string* error) {
    init_series_colours();
    std::string png, reason;
    if (!paint_png(options.width, options.height, paint_view, nullptr, &png, &reason) ||
        !replace_file(options.png, write_bytes, &png, &reason)) {
        *error = "cannot write " + options.png + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace

int run_command(const std::vector<std::string>& arguments) {
    RunOptions options;
    std::string error, named_observed;
    if (!read_run_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error, &named_observed))
        return report_failure(error);
    if (!apply_named_settings(named_settings(options.values), &error)) return report_failure(error);
    if (!options.observed.empty() && options.png.empty())
        return report_failure("--observed draws on the chart of --png FILE, which is missing");
    if (options.observed.empty()) options.observed = named_observed;
    ObservedData observed;
    if (!options.png.empty() && !options.observed.empty()) {
        if (!read_observed_file(options.observed, &observed, &error)) return report_failure(error);
        show_observed(observed);
    }

    model_parameters.mode = options.scheme;
    RunOutput output = {options.scheme, options.csv ? RunText::Csv : RunText::TempDat};
    start_run();
    if (options.output.empty()) {
        if (!write_run_text(stdout, &output)) return report_failure("cannot write the standard output");
    } else {
        std::string reason;
        if (!replace_file(options.output, write_run_text, &output, &reason))
            return report_failure("cannot write " + options.output + ": " + reason);
    }
    if (!options.png.empty() && !write_picture(options, &error)) return report_failure(error);
    return 0;
}
