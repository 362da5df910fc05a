// How long the shell takes: from start to the painted title page on a
// virtual X server, next to a minimal Qt window measured the same way; and
// from the Calculate command to the painted chart, at the default and the
// largest number of steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/commands.h"
#include "bench/app/offscreen_main.h"
#include "app/main_window.h"
#include "model/parameters.h"
#include "platform/qt/qt_window_record.h"
#include "tests/e2e/harness.h"

namespace {

// One start of a program on the virtual display with the xcb platform, as a
// user meets it, until it has painted its window once and ended; in ms, or
// a negative value when it failed.
double time_to_first_paint(const e2e::XServer& server, const std::string& program, const std::string& work_dir) {
    std::vector<std::string> env = server.env();
    env.push_back("QT_QPA_PLATFORM=");
    env.push_back("QUORVANE_EXIT_AFTER_FIRST_PAINT=1");
    auto start = std::chrono::steady_clock::now();
    e2e::CommandResult result = e2e::run_command({"sh", "-c", "cd '" + work_dir + "' && exec " + program}, env, 30000);
    std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    return result.status == 0 ? taken.count() : -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Start to the painted title page on Xvfb against a minimal Qt Widgets
// window measured the same way, the two alternating so that a change in the
// machine's load falls on both; medians of the pairs and their ratio.
void BM_StartToTitlePageOnX11(benchmark::State& state) {
    e2e::XServer* server = e2e::shared_x_server();
    if (!server) {
        state.SkipWithError("no Xvfb");
        return;
    }
    QTemporaryDir work;
    const std::string dir = work.path().toStdString();
    const int pairs = static_cast<int>(state.range(0));
    std::vector<double> minimal, program;
    for (auto _ : state) {
        // One unmeasured start of each fills the file system's and the font caches.
        time_to_first_paint(*server, MINIMAL_QT_WINDOW, dir);
        time_to_first_paint(*server, QUORVANE_PROGRAM, dir);
        for (int pair = 0; pair < pairs; ++pair) {
            minimal.push_back(time_to_first_paint(*server, MINIMAL_QT_WINDOW, dir));
            program.push_back(time_to_first_paint(*server, QUORVANE_PROGRAM, dir));
            if (minimal.back() < 0 || program.back() < 0) {
                state.SkipWithError("program failed");
                return;
            }
        }
    }
    state.counters["minimal_ms"] = median(minimal);
    state.counters["quorvane_ms"] = median(program);
    state.counters["ratio"] = median(program) / median(minimal);
}

BENCHMARK(BM_StartToTitlePageOnX11)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

HWND bench_window() {
    static HWND window = [] {
        HWND made = open_main_window();
        UpdateWindow(made);
        return made;
    }();
    return window;
}

// The command as the menu or Ctrl+N delivers it, then the repaint it asks for.
void BM_CalculateToPaintedChart(benchmark::State& state) {
    HWND window = bench_window();
    QWidget* client = qt_window_record(window)->client;
    model_parameters = kDefaultParameters;
    model_parameters.step_count = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        main_window_proc(window, WM_COMMAND, MAKEWPARAM(IDM_CALCULATE, 1), 0);
        client->repaint();
    }
    model_parameters = kDefaultParameters;
}

BENCHMARK(BM_CalculateToPaintedChart)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = run_window_benchmarks(argc, argv);
    e2e::stop_shared_x_server();
    return status;
}
