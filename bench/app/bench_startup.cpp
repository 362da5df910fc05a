// Start-up as a user sees it: from exec to the main window being mapped on a
// virtual X server with no window manager, against the minimal Qt Widgets
// window (QApplication and one painted QWidget) measured the same way.
//
// An X client of the benchmark's own watches the root window for the map
// (SubstructureNotify): no polling, and none of the program's exit in the
// figure. The two programs alternate, so that a change in the machine's
// load falls on both; the medians of the pairs and their ratio are reported.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

// Xlib's macros (Bool, Status) clash with Qt's names: it comes last.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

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

// Waits for a top-level window (not a pop-up) to be mapped; false when none
// comes within the timeout.
bool wait_for_map(Display* display, Clock::time_point deadline) {
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        timeval timeout{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        if (select(fd + 1, &readable, nullptr, nullptr, &timeout) < 0) return false;
    }
}

struct Start {
    double wall_ms = -1;  // exec to the mapped window; negative on failure
    double cpu_ms = 0;    // the program's processor time, user and system, until it was ended
};

// One start of a program in the working directory, with the xcb platform.
// The program is ended once mapped; its processor time up to then says how
// much of the wall time is its own work rather than waiting or the load of
// the machine.
Start time_to_mapped_window(Display* display, const e2e::XServer& server, const std::string& program,
                            const std::string& work_dir) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);  // nothing left over from the start before
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        if (chdir(work_dir.c_str()) != 0) _exit(127);
        setenv("DISPLAY", server.display().c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = wait_for_map(display, start + std::chrono::seconds(30));
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Start start_taken;
    start_taken.wall_ms = mapped ? taken.count() : -1;
    start_taken.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return start_taken;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_ExecToMappedWindowOnX11(benchmark::State& state) {
    e2e::XServer* server = x_server();
    Display* display = server ? XOpenDisplay(server->display().c_str()) : nullptr;
    if (!display) {
        state.SkipWithError("no Xvfb");
        return;
    }
    QTemporaryDir work;
    const std::string dir = work.path().toStdString();
    const int pairs = static_cast<int>(state.range(0));
    std::vector<double> minimal, program, minimal_cpu, program_cpu;
    for (auto _ : state) {
        // One unmeasured start of each fills the file system's and the font caches.
        time_to_mapped_window(display, *server, MINIMAL_QT_WINDOW, dir);
        time_to_mapped_window(display, *server, QUORVANE_PROGRAM, dir);
        for (int pair = 0; pair < pairs; ++pair) {
            const Start small = time_to_mapped_window(display, *server, MINIMAL_QT_WINDOW, dir);
            const Start ours = time_to_mapped_window(display, *server, QUORVANE_PROGRAM, dir);
            minimal.push_back(small.wall_ms);
            program.push_back(ours.wall_ms);
            minimal_cpu.push_back(small.cpu_ms);
            program_cpu.push_back(ours.cpu_ms);
            if (minimal.back() < 0 || program.back() < 0) {
                state.SkipWithError("a program put up no window");
                XCloseDisplay(display);
                return;
            }
        }
    }
    XCloseDisplay(display);
    state.counters["minimal_ms"] = median(minimal);
    state.counters["quorvane_ms"] = median(program);
    state.counters["ratio"] = median(program) / median(minimal);
    state.counters["minimal_cpu_ms"] = median(minimal_cpu);
    state.counters["quorvane_cpu_ms"] = median(program_cpu);
}

BENCHMARK(BM_ExecToMappedWindowOnX11)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete x_server();
    return 0;
}
