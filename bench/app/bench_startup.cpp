// Start-up as a user sees it: from exec to the main window being mapped on a
// virtual X server with no window manager, against the minimal Qt Widgets
// window (QApplication and one painted QWidget) measured the same way.
//
// An X client of the benchmark's own watches the root window for the map
// (SubstructureNotify): no polling, and none of the program's exit in the
// figure. The two programs alternate, so that a change in the machine's
// load falls on both; the medians of the pairs and their ratio are reported.
//
// Beside the map, the same client reports when the mapped window is first
// drawn (the DAMAGE extension, watching every top-level window from its
// creation): what the program shows, not only that a window is there.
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
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while a program starts: a request about one that has
// gone already is of no concern here.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

struct Start {
    double mapped_ms = -1;  // exec to the mapped window; negative on failure
    double drawn_ms = -1;   // exec to the first drawing in that window
    double cpu_ms = 0;      // the program's processor time, user and system, until it was ended
};

using Ms = std::chrono::duration<double, std::milli>;

// Follows the program's windows from their creation: each top-level window
// gets a damage record before anything can be drawn in it; the first map of
// a top-level window (not a pop-up) and the first drawing in that window are
// timed. False when they do not both come within the timeout.
bool watch_start(Display* display, int damage_event, Clock::time_point start, Clock::time_point deadline, Start* seen) {
    const int fd = ConnectionNumber(display);
    Window mapped = 0;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && !event.xmap.override_redirect && !mapped) {
                mapped = event.xmap.window;
                seen->mapped_ms = Ms(Clock::now() - start).count();
            } else if (event.type == damage_event + XDamageNotify && mapped &&
                       reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == mapped) {
                seen->drawn_ms = Ms(Clock::now() - start).count();
                return true;
            }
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

// One start of a program in the working directory, with the xcb platform.
// The program is ended once drawn; its processor time up to then says how
// much of the wall time is its own work rather than waiting or the load of
// the machine.
Start time_start(Display* display, int damage_event, const e2e::XServer& server, const std::string& program,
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
    Start seen;
    if (!watch_start(display, damage_event, start, start + std::chrono::seconds(30), &seen)) seen = {};
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    seen.cpu_ms =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return seen;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_ExecToMappedWindowOnX11(benchmark::State& state) {
    e2e::XServer* server = e2e::shared_x_server();
    Display* display = server ? XOpenDisplay(server->display().c_str()) : nullptr;
    int damage_event = 0, damage_error = 0;
    if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
        state.SkipWithError("no Xvfb with the DAMAGE extension");
        if (display) XCloseDisplay(display);
        return;
    }
    XSetErrorHandler(ignore_x_error);
    QTemporaryDir work;
    const std::string dir = work.path().toStdString();
    const int pairs = static_cast<int>(state.range(0));
    std::vector<Start> minimal, program;
    for (auto _ : state) {
        // One unmeasured start of each fills the file system's and the font caches.
        time_start(display, damage_event, *server, MINIMAL_QT_WINDOW, dir);
        time_start(display, damage_event, *server, QUORVANE_PROGRAM, dir);
        for (int pair = 0; pair < pairs; ++pair) {
            minimal.push_back(time_start(display, damage_event, *server, MINIMAL_QT_WINDOW, dir));
            program.push_back(time_start(display, damage_event, *server, QUORVANE_PROGRAM, dir));
            if (minimal.back().drawn_ms < 0 || program.back().drawn_ms < 0) {
                state.SkipWithError("a program put up no window, or drew nothing in it");
                XCloseDisplay(display);
                return;
            }
        }
    }
    XCloseDisplay(display);
    auto median_of = [](const std::vector<Start>& starts, double Start::*field) {
        std::vector<double> values;
        for (const Start& start : starts) values.push_back(start.*field);
        return median(values);
    };
    state.counters["minimal_ms"] = median_of(minimal, &Start::mapped_ms);
    state.counters["quorvane_ms"] = median_of(program, &Start::mapped_ms);
    state.counters["ratio"] = median_of(program, &Start::mapped_ms) / median_of(minimal, &Start::mapped_ms);
    state.counters["minimal_drawn_ms"] = median_of(minimal, &Start::drawn_ms);
    state.counters["quorvane_drawn_ms"] = median_of(program, &Start::drawn_ms);
    state.counters["drawn_ratio"] = median_of(program, &Start::drawn_ms) / median_of(minimal, &Start::drawn_ms);
    state.counters["minimal_cpu_ms"] = median_of(minimal, &Start::cpu_ms);
    state.counters["quorvane_cpu_ms"] = median_of(program, &Start::cpu_ms);
}

BENCHMARK(BM_ExecToMappedWindowOnX11)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    e2e::stop_shared_x_server();
    return 0;
}
