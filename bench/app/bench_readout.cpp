// The values under the mouse against the chart they are read from: one
// readout update as the pointer moves (the message, then the repaint it asks
// for, which copies the kept chart and draws the readout over it) next to
// one full repaint of the same chart, at 1280 x 800 with all 40000 steps of
// the longest run inside the frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/commands.h"
#include "bench/app/offscreen_main.h"
#include "app/kept_chart.h"
#include "app/main_window.h"
#include "app/readout.h"
#include "model/parameters.h"
#include "platform/qt/qt_window_record.h"

namespace {

HWND chart_window() {
    static HWND window = [] {
        HWND made = open_main_window_sized(kBenchClientWidth, kBenchClientHeight);
        model_parameters = kDefaultParameters;
        model_parameters.step_count = kMaxSteps;
        chart_scale.xmax = kMaxSteps * model_parameters.dt;
        main_window_proc(made, WM_COMMAND, IDM_CALCULATE, 0);
        qt_window_record(made)->client->repaint();
        return made;
    }();
    return window;
}

LPARAM at(int x, int y) { return static_cast<LPARAM>(MAKEWPARAM(x, y)); }

void BM_FullRepaint(benchmark::State& state) {
    HWND window = chart_window();
    QWidget* client = qt_window_record(window)->client;
    for (auto _ : state) {
        discard_kept_chart();
        client->repaint();
    }
    state.counters["width"] = client->width();
    state.counters["height"] = client->height();
}

// The pointer steps across the middle of the frame, a pixel per move, so
// that every move shows another row.
void BM_ReadoutUpdate(benchmark::State& state) {
    HWND window = chart_window();
    QWidget* client = qt_window_record(window)->client;
    int x = kBenchClientWidth / 3;
    for (auto _ : state) {
        main_window_proc(window, WM_MOUSEMOVE, 0, at(x, kBenchClientHeight / 3));
        client->repaint();
        x = x < kBenchClientWidth * 2 / 3 ? x + 1 : kBenchClientWidth / 3;
    }
    if (readout_row() < 0) state.SkipWithError("the pointer is not over the plot");
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadoutUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = run_window_benchmarks(argc, argv);
    return status;
}
