// One run, as the window makes it after the same values were typed into its
// dialogs: the run's text, and the chart as a picture.
#include <cstdio>
#include <string>

#include <vector>

#include "chart/chart.h"
#include "chart/shading.h"
#include "chart/shown_series.h"
#include "chart/summary_box.h"
#include "chart/view.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"
#include "model/run_summary.h"
#include "platform/image_png.h"

namespace {

struct RunOutput {
    InterventionMode scheme;
    RunText text;
    bool summary;
};

// The summary as a sweep writes it: its header and the run's one row. The
// table is filled too, for the picture.
bool write_summary(std::FILE* file, InterventionMode scheme) {
    const RunSummary summary = summarize_run(model_parameters, scheme, nullptr);
    start_run();
    step_run(scheme, nullptr, nullptr);
    std::string text = std::string(kSummaryColumns) + "\n";
    append_summary(&text, summary, model_parameters.dt);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool write_run_text(std::FILE* file, void* context) {
    const RunOutput& output = *static_cast<const RunOutput*>(context);
    if (output.summary) return write_summary(file, output.scheme);
    return write_run(output.scheme, file, output.text);
}

bool write_bytes(std::FILE* file, void* context) {
    const std::string& bytes = *static_cast<const std::string*>(context);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

void paint_view(HDC dc, int width, int height, void*) { render_view(dc, 0, 0, width, height); }

// What the picture shows beyond the chart: the summary box and the shaded
// intervention periods, of the run just made.
void set_picture_extras(const RunOptions& options, std::vector<OnPeriod>* periods) {
    if (!options.summary && !options.shade) return;
    const RunSummary summary = summarize_run(model_parameters, options.scheme, periods);
    if (options.summary) {
        summary_box.shown = true;
        summary_box.current = summary;
        summary_box.current_dt = model_parameters.dt;
    }
    if (options.shade) shaded_periods = {true, periods->data(), static_cast<int>(periods->size()), model_parameters.dt};
}

bool write_picture(const RunOptions& options, std::string* error) {
    init_series_colours();
    std::vector<OnPeriod> periods;
    set_picture_extras(options, &periods);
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
    std::string error;
    if (!read_run_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error))
        return report_failure(error);
    if (!apply_named_settings(named_settings(options.values), &error)) return report_failure(error);
    if (options.series_given) std::copy(options.series, options.series + kSeriesCount, series_shown);

    model_parameters.mode = options.scheme;
    RunOutput output = {options.scheme, options.csv ? RunText::Csv : RunText::TempDat, options.summary};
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
