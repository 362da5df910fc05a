// The Parameter plot as the window makes it: a sweep of 200 values of R_0
// (the default 800-step runs) on 2 worker threads, its rows taken into the plot,
// then the window's repaint at 1280 x 800 (the kept picture drawn again and
// copied). The goal is 50 ms for both together; the sweep alone, the paint
// alone and the sweep on one worker are measured beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/commands.h"
#include "app/kept_chart.h"
#include "app/main_window.h"
#include "app/parameter_plot_view.h"
#include "bench/app/offscreen_main.h"
#include "model/parameters.h"
#include "platform/qt/qt_window_record.h"
#include "sweep/sweep.h"
#include "sweep/sweep_grid.h"

namespace {

HWND plot_window() {
    static HWND window = [] {
        HWND made = open_main_window_sized(kBenchClientWidth, kBenchClientHeight);
        model_parameters = kDefaultParameters;
        main_window_proc(made, WM_COMMAND, IDM_CALCULATE, 0);
        return made;
    }();
    return window;
}

// R_0 from 1 by 0.02: 200 values.
ParameterPlotRequest request(int workers) {
    ParameterPlotRequest made;
    SweepRange range{"r0", "1", "4.98", "0.02", 1, 4.98, 0.02, 0};
    count_range(&range);
    made.job.ranges = {range};
    made.job.scenarios = range.count;
    made.job.workers = workers;
    made.outcomes = {kPeakI, kDayOfPeakI, kFinalR};
    return made;
}

void repaint(HWND window) {
    discard_kept_chart();
    qt_window_record(window)->client->repaint();
}

void BM_SweepAndPaint(benchmark::State& state) {
    HWND window = plot_window();
    const ParameterPlotRequest asked = request(static_cast<int>(state.range(0)));
    if (asked.job.scenarios != 200) state.SkipWithError("not 200 points");
    for (auto _ : state) {
        if (!make_parameter_plot(window, asked)) state.SkipWithError("the sweep failed");
        repaint(window);
    }
    leave_parameter_plot();
}

void BM_SweepOnly(benchmark::State& state) {
    const ParameterPlotRequest asked = request(static_cast<int>(state.range(0)));
    std::string csv, error;
    SweepRows rows;
    for (auto _ : state) {
        SweepReport report;
        if (!sweep_csv(asked.job, SweepStop{}, &csv, &rows, &report, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(csv.data());
    }
}

void BM_PaintOnly(benchmark::State& state) {
    HWND window = plot_window();
    make_parameter_plot(window, request(2));
    for (auto _ : state) repaint(window);
    leave_parameter_plot();
}

BENCHMARK(BM_SweepAndPaint)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SweepOnly)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return run_window_benchmarks(argc, argv); }
