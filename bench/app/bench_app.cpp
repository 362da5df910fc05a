// How long the shell takes: from start to the painted title page, next to a
// minimal Qt window measured the same way; and from the Calculate command to
// the painted chart, at the default and the largest number of steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <string>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "model/parameters.h"
#include "platform/qt/qt_app.h"
#include "platform/qt/qt_window_record.h"
#include "tests/e2e/harness.h"

namespace {

e2e::XServer* x_server() {
    static e2e::XServer* server = [] {
        auto* started = new e2e::XServer;
        std::string error;
        if (!started->start(&error)) {
            delete started;
            return static_cast<e2e::XServer*>(nullptr);
        }
        return started;
    }();
    return server;
}

// Starts a program on the virtual display and waits until it has painted
// once and ended.
void time_first_paint(benchmark::State& state, const std::string& program) {
    e2e::XServer* server = x_server();
    if (!server) {
        state.SkipWithError("no Xvfb");
        return;
    }
    std::vector<std::string> env = server->env();
    env.push_back("QT_QPA_PLATFORM=");
    env.push_back("QUORVANE_EXIT_AFTER_FIRST_PAINT=1");
    QTemporaryDir work;
    for (auto _ : state) {
        e2e::CommandResult result =
            e2e::run_command({"sh", "-c", "cd '" + work.path().toStdString() + "' && exec " + program}, env, 30000);
        if (result.status != 0) {
            state.SkipWithError("program failed");
            return;
        }
    }
}

void BM_StartToTitlePage(benchmark::State& state) { time_first_paint(state, QUORVANE_PROGRAM); }
void BM_MinimalQtWindowFirstPaint(benchmark::State& state) { time_first_paint(state, MINIMAL_QT_WINDOW); }

BENCHMARK(BM_MinimalQtWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartToTitlePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

HWND bench_window() {
    static HWND window = [] {
        init_shell_state(qt_program_instance());
        register_main_class();
        HWND made = create_main_window();
        ShowWindow(made, SW_SHOWDEFAULT);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir work;  // temp.dat goes here
    QDir::setCurrent(work.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete x_server();
    return 0;
}
