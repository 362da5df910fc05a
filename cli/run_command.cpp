// One run, as the window makes it after the same values were typed into its
// dialogs: the run's text, and the chart as a picture. Every output is made
// complete first and appears only when all of them were made: a failure
// leaves no file and nothing on standard output.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_request.h"
#include "chart/view.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/pending_outputs.h"
#include "fit/observed_data.h"
#include "cli/picture_view.h"
#include "model/finite_run.h"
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

// The summary as a sweep writes it: its header and the run's one row,
// gathered as the run, begun by start_run, fills the table for the picture.
bool write_summary(std::FILE* file, InterventionMode scheme) {
    RunSummary summary{};
    step_run(scheme, summarize_row, &summary);
    std::string text = std::string(kSummaryColumns) + "\n";
    append_summary(&text, summary, model_parameters.dt);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool write_run_text(std::FILE* file, void* context) {
    const RunOutput& output = *static_cast<const RunOutput*>(context);
    if (output.summary) return write_summary(file, output.scheme);
    return write_run(output.scheme, file, output.text);
}

void paint_view(HDC dc, int width, int height, void* overlays) {
    render_view(dc, 0, 0, width, height, *static_cast<const ChartOverlays*>(overlays));
}

// The observed data on the chart, as the window shows them.
ObservedPoints observed_points_of(const ObservedData& data) {
    ObservedPoints points;
    if (data.days.empty()) return points;
    points.days = data.days.data();
    points.count = static_cast<int>(data.days.size());
    for (int s = 0; s < kObservedSeriesCount; ++s)
        if (data.series[s].present) points.values[s] = data.series[s].values.data();
    return points;
}

bool make_text(const RunOptions& options, PendingOutputs* outputs, std::string* error) {
    std::string reason;
    std::FILE* stream;
    if (options.output.empty()) {
        stream = outputs->standard = std::tmpfile();
        if (stream == nullptr) reason = "no temporary file could be made";
    } else {
        outputs->text = output_begin(options.output, &reason);
        stream = outputs->text != nullptr ? output_stream(outputs->text) : nullptr;
    }
    RunOutput output = {options.scheme, options.csv ? RunText::Csv : RunText::TempDat, options.summary};
    start_run();
    if (stream != nullptr && write_run_text(stream, &output)) return true;
    if (stream != nullptr) reason = "the text could not be written";
    *error = options.output.empty() ? "cannot write the standard output: " + reason
                                    : "cannot write " + options.output + ": " + reason;
    return false;
}

// What the picture shows beyond the run: the View menu's choices the
// options make, the summary and the intervention periods of the run just
// made, and the observed data.
ChartRequest picture_request(const RunOptions& options, const ObservedData& observed, std::vector<OnPeriod>* periods) {
    ChartRequest request;
    request.view.log_y_axis = options.log;
    request.view.run_summary = options.summary;
    request.view.shade_periods = options.shade;
    std::copy(options.series, options.series + kSeriesCount, request.view.series_shown);
    request.view.show_observed = true;
    if (options.summary || options.shade)
        request.current_summary = summarize_run(model_parameters, options.scheme, periods);
    request.current_dt = model_parameters.dt;
    request.current_periods = periods->data();
    request.current_period_count = static_cast<int>(periods->size());
    request.observed = observed_points_of(observed);
    return request;
}

bool make_picture(const RunOptions& options, const ObservedData& observed, PendingOutputs* outputs,
                  std::string* error) {
    init_series_colours();
    std::vector<OnPeriod> periods;
    ChartOverlays overlays = chart_overlays(picture_request(options, observed, &periods));
    std::string png, reason;
    if (paint_png(options.width, options.height, paint_view, &overlays, &png, &reason) &&
        (outputs->picture = output_begin(options.png, &reason)) != nullptr &&
        std::fwrite(png.data(), 1, png.size(), output_stream(outputs->picture)) == png.size())
        return true;
    *error = "cannot write " + options.png + ": " + reason;
    return false;
}

bool show_standard(std::FILE* text) {
    std::rewind(text);
    char buffer[64 * 1024];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, text)) > 0;)
        if (std::fwrite(buffer, 1, got, stdout) != got) return false;
    return std::fflush(stdout) == 0 && std::ferror(text) == 0;
}

}  // namespace

int run_command(const std::vector<std::string>& arguments) {
    RunOptions options;
    std::string error, named_observed;
    // A scenario's series count unless --series names them.
    if (!read_run_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error, &named_observed,
                               options.series_given ? nullptr : options.series))
        return report_failure(error);
    if (!apply_named_settings(named_settings(options.values), &error)) return report_failure(error);
    if (!options.observed.empty() && options.png.empty())
        return report_failure("--observed draws on the chart of --png FILE, which is missing");
    if (options.observed.empty()) options.observed = named_observed;
    ObservedData observed;
    if (!options.png.empty() && !options.observed.empty() && !read_observed_file(options.observed, &observed, &error))
        return report_failure(error);

    model_parameters.mode = options.scheme;
    PendingOutputs outputs;
    if (!make_text(options, &outputs, &error)) return report_failure(error);
    const int non_finite = first_non_finite_row(model_parameters, result_table);
    apply_picture_view(options);
    if (!options.png.empty() && !make_picture(options, observed, &outputs, &error)) return report_failure(error);
    if (outputs.text != nullptr && !commit_output(&outputs.text, options.output, &error)) return report_failure(error);
    if (outputs.picture != nullptr && !commit_output(&outputs.picture, options.png, &error))
        return report_failure(error);
    if (outputs.standard != nullptr && !show_standard(outputs.standard))
        return report_failure("cannot write the standard output");
    if (non_finite < 0) return 0;
    return report_warning(non_finite_message(model_parameters, non_finite));
}
