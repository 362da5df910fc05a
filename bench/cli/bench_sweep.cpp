// Sweep throughput against the cost of a bare run.
//
// The floor is a run of 800 steps without any file (the rates, row 0 and the
// steps, as bench_model's BM_RunWithoutFile). The sweep is 10,000 intermittent
// scenarios of 800 steps (100 values of R_0 by 100 on-thresholds), each
// applied through the dialogs' reading and rules, run and summarized, with
// its CSV written to /dev/null, on one and on two workers. Targets: one
// worker at least 1.6 times the floor's runs per second (a worker steps four
// scenarios side by side, model/run_lanes.h), two workers at least 1.7 times
// one. The peak resident set is read after the sweeps and again
// after one ten times larger: it stays flat.
//
// After the Google Benchmark cases the program prints the figures side by
// side, each in wall-clock time and in the process's CPU time: on a machine
// that is busy with other work only the CPU figures of one worker mean much,
// and the gain of a second worker needs two idle cores.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "cli/cli_options.h"
#include "settings/settings_by_name.h"
#include "model/run.h"
#include "model/run_steps.h"
#include "sweep/sweep.h"

namespace {

SweepJob grid(int workers, const char* on_step) {
    SweepOptions options;
    std::string error;
    const std::vector<std::string> arguments = {"intermittent", "r0=1.51:2.5:0.01",
                                                std::string("on=10:1000:") + on_step};
    const bool read = read_sweep_options(arguments, &options, &error);
    SweepJob job = sweep_job(options, current_settings());
    if (!read || !check_sweep(job, &error)) {
        std::fprintf(stderr, "bench_sweep: %s\n", error.c_str());
        std::abort();
    }
    job.workers = workers;
    return job;
}

void sweep(const SweepJob& job) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::string error;
    SweepReport report;
    if (!sink || !run_sweep(job, sink, &report, &error)) {
        std::fprintf(stderr, "bench_sweep: %s\n", error.c_str());
        std::abort();
    }
    std::fclose(sink);
}

void BM_RunFloor(benchmark::State& state) {
    model_parameters = kDefaultParameters;
    for (auto _ : state) {
        start_run();
        step_run(Intermittent, nullptr, nullptr);
        benchmark::DoNotOptimize(result_table.rows[800][0]);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Sweep(benchmark::State& state) {
    const SweepJob job = grid(static_cast<int>(state.range(0)), "10");
    for (auto _ : state) sweep(job);
    state.SetItemsProcessed(state.iterations() * job.scenarios);
}

// The peak resident set in kB.
long peak_rss() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

BENCHMARK(BM_RunFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sweep)->Arg(1)->Arg(2)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

// Seconds of wall-clock and of process CPU time per item.
struct Cost {
    double wall;
    double cpu;
};

template <typename Work>
Cost cost_of(long long items, Work work) {
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    work();
    const double cpu_seconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    const double wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return {wall_seconds / items, cpu_seconds / items};
}

void print_figures() {
    constexpr long long kRuns = 4000;
    model_parameters = kDefaultParameters;
    const Cost floor = cost_of(kRuns, [] {
        for (long long i = 0; i < kRuns; ++i) {
            start_run();
            step_run(Intermittent, nullptr, nullptr);
            benchmark::DoNotOptimize(result_table.rows[800][0]);
        }
    });
    const SweepJob one = grid(1, "10"), two = grid(2, "10");
    const Cost j1 = cost_of(one.scenarios, [&] { sweep(one); });
    const Cost j2 = cost_of(two.scenarios, [&] { sweep(two); });
    std::printf("\n%-34s %12s %12s\n", "per second", "wall clock", "CPU time");
    std::printf("%-34s %12.0f %12.0f\n", "runs, the floor", 1 / floor.wall, 1 / floor.cpu);
    std::printf("%-34s %12.0f %12.0f\n", "scenarios, -j 1", 1 / j1.wall, 1 / j1.cpu);
    std::printf("%-34s %12.0f %12.0f\n", "scenarios, -j 2", 1 / j2.wall, 1 / j2.cpu);
    std::printf("-j 1 against the floor: %.2f (wall), %.2f (CPU); target 1.6\n", floor.wall / j1.wall,
                floor.cpu / j1.cpu);
    std::printf("-j 2 against -j 1: %.2f (wall); target 1.7\n", j1.wall / j2.wall);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    print_figures();
    const long before = peak_rss();
    sweep(grid(2, "1"));  // 100 x 991 scenarios
    std::printf("peak RSS after the 10,000-scenario sweeps: %ld kB; after one of 99,100: %ld kB\n", before, peak_rss());
    benchmark::Shutdown();
    return 0;
}
