// Cost of a run of 800 and of 40000 steps: with temp.dat written by the run's
// own writer, without any file (integration and table only), and with the
// same lines written by a plain fprintf per line as the baseline; and of four
// such runs stepped side by side in lanes (no table, no observer), whose
// steps per second set against the run without file show what the lanes gain.
//
// Before timing, the run's file is checked byte for byte against the fprintf
// file; the program aborts if they differ. Files go to a temporary directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/run.h"
#include "model/run_lanes.h"
#include "model/run_steps.h"

namespace {

constexpr InterventionMode kMode = Intermittent;

void print_row(void* context, const RunRow& row) {
    const double* c = row.compartments;
    std::fprintf(static_cast<std::FILE*>(context), "%5d %9.2f %5d %9.2f %9.2f %9.2f %9.2f %9.2f\n", row.number,
                 row.time, row.on_flag, row.daily, c[0], c[1], c[2], c[3]);
}

// The baseline: the same file with one fprintf per line.
bool run_with_fprintf(const char* path) {
    const ModelParameters& p = model_parameters;
    const IntermittentIntervention& rule = p.intermittent;
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) return false;
    std::fprintf(file, "%% QUORVANE : R_0 =%6.2f,  Latent period =%6.2f,  Infectious period =%6.2f\n", p.r0,
                 p.latent_period, p.infectious_period);
    std::fprintf(
        file, "%% Intermittent intervention: Reduction =%6.3f%%,  On-threshold =%6.2f,  Off-threshold =%6.2f\n",
        static_cast<double>(static_cast<long double>(rule.reduction) * 100), rule.on_threshold, rule.off_threshold);
    std::fprintf(file, "%%  i        t   on_flag     B         S         E         I         R\n");
    start_run();
    step_run(kMode, print_row, file);
    return std::fclose(file) == 0;
}

std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void check_same_file(int steps) {
    model_parameters.step_count = steps;
    if (run_simulation(kMode) != 0 || !run_with_fprintf("fprintf.dat")) {
        std::fprintf(stderr, "bench_model: a run of %d steps failed to write its file\n", steps);
        std::abort();
    }
    if (read_file("temp.dat") != read_file("fprintf.dat")) {
        std::fprintf(stderr, "bench_model: temp.dat differs from the fprintf file for %d steps\n", steps);
        std::abort();
    }
}

void BM_RunWithFile(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (run_simulation(kMode) != 0) state.SkipWithError("temp.dat not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RunWithoutFile(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        start_run();
        step_run(kMode, nullptr, nullptr);
        benchmark::DoNotOptimize(result_table.rows[state.range(0)][0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RunWithFprintfFile(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!run_with_fprintf("fprintf.dat")) state.SkipWithError("fprintf.dat not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Four copies of the run: with the quarter day they all go side by side, on
// exact products.
void BM_RunLanes(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    LaneRun lanes[kRunLanes];
    for (LaneRun& lane : lanes) lane = {&model_parameters, nullptr, nullptr};
    for (auto _ : state) run_lanes(lanes, kRunLanes, kMode);
    state.SetItemsProcessed(state.iterations() * state.range(0) * kRunLanes);
}

BENCHMARK(BM_RunWithFile)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunWithFprintfFile)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunWithoutFile)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunLanes)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::filesystem::path previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    std::filesystem::current_path(pattern);

    check_same_file(800);
    check_same_file(kMaxSteps);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
    return 0;
}
