// The full repaint of the longest run (40000 steps, an intermittent run with
// every curve in the frame) into a 1280 x 800 image through the Qt device
// context: with everything the View menu adds off, as today, and with the
// summary box, the shaded intervention periods, the previous run and four
// kept runs on, five runs' curves in all. The second should stay within
// 2.5 times the first.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "model/run.h"
#include "model/run_summary.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Runs of other R_0 for the previous and the kept runs, each in its table.
std::vector<std::unique_ptr<ResultTable>> other_runs;
std::vector<OnPeriod> periods;

void run_into(double r0, ResultTable* table) {
    model_parameters.r0 = r0;
    QTemporaryDir scratch;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    run_simulation(Intermittent);
    QDir::setCurrent(previous);
    if (table) *table = result_table;
}

void prepare_runs() {
    static bool done = false;
    if (done) return;
    done = true;
    init_series_colours();
    model_parameters.step_count = kMaxSteps;
    model_parameters.mode = Intermittent;
    for (double r0 : {2.0, 2.2, 2.8, 3.0, 3.2}) {
        other_runs.push_back(std::make_unique<ResultTable>());
        run_into(r0, other_runs.back().get());
    }
    run_into(2.5, nullptr);
    chart_scale = {0, kMaxSteps * model_parameters.dt, 0, 100000};
}

ChartOverlays everything_on() {
    ChartOverlays overlays;
    SummaryBox& summary = overlays.summary_box;
    summary = {true, summarize_run(model_parameters, Intermittent, &periods), model_parameters.dt, true, {}, 0.25};
    summary.previous = summary.current;
    overlays.shaded_periods = {true, periods.data(), static_cast<int>(periods.size()), model_parameters.dt};
    overlays.compared_run = {other_runs[0].get(), kMaxSteps, 0.25, "Prev: R_0 2.00", PS_DOT};
    const char* labels[] = {"Kept: R_0 2.20", "Kept: R_0 2.80", "Kept: R_0 3.00", "Kept: R_0 3.20"};
    for (int i = 0; i < kMostKeptRuns; ++i)
        overlays.kept_runs[i] = {other_runs[i + 1].get(), kMaxSteps, 0.25, labels[i], kKeptRunStyles[i]};
    overlays.kept_run_count = kMostKeptRuns;
    return overlays;
}

void repaint(benchmark::State& state, const ChartOverlays& overlays) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        HDC dc = qt_dc_create(&painter);
        draw_chart(dc, 0, 0, kWidth, kHeight, overlays);
        qt_dc_destroy(dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RepaintEverythingOff(benchmark::State& state) {
    prepare_runs();
    repaint(state, ChartOverlays{});
}

void BM_RepaintSummaryShadingCompareFourKept(benchmark::State& state) {
    prepare_runs();
    repaint(state, everything_on());
}

BENCHMARK(BM_RepaintEverythingOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintSummaryShadingCompareFourKept)->Unit(benchmark::kMillisecond);

}  // namespace
