// Sweep throughput against the cost of a bare run.
//
// The floor is a run of 800 steps without any file (the rates, row 0 and the
// steps, as bench_model's BM_RunWithoutFile). The sweep is 10,000 intermittent
// scenarios of 800 steps (100 values of R_0 by 100 on-thresholds), each
// applied through the dialogs' reading and rules, run and summarized, with
// its CSV written to /dev/null, on one and on two workers. Targets: one
// worker at least 0.8 of the floor's runs per second, two workers at least
// 1.7 times one. The peak resident set is read after the sweeps and again
// after one ten times larger: it stays flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/cli_options.h"
#include "cli/sweep.h"
#include "model/run.h"
#include "model/run_steps.h"

namespace {

SweepOptions grid(int workers, const char* on_step) {
    SweepOptions options;
    std::string error;
    const std::vector<std::string> arguments = {"intermittent", "r0=1.51:2.5:0.01", std::string("on=10:1000:") + on_step};
    if (!read_sweep_options(arguments, &options, &error) || !check_sweep(options, &error)) {
        std::fprintf(stderr, "bench_sweep: %s\n", error.c_str());
        std::abort();
    }
    options.workers = workers;
    return options;
}

void sweep(const SweepOptions& options) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::string error;
    if (!sink || !run_sweep(options, sink, &error)) {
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
    const SweepOptions options = grid(static_cast<int>(state.range(0)), "10");
    for (auto _ : state) sweep(options);
    state.SetItemsProcessed(state.iterations() * options.scenarios);
}

// The peak resident set in kB.
long peak_rss() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

BENCHMARK(BM_RunFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sweep)->Arg(1)->Arg(2)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    const long before = peak_rss();
    sweep(grid(2, "1"));  // 100 x 991 scenarios
    std::printf("peak RSS after the 10,000-scenario sweeps: %ld kB; after one of 99,100: %ld kB\n", before,
                peak_rss());
    benchmark::Shutdown();
    return 0;
}
