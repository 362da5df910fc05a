// What saving a run safely costs: the run's text written through
// replace_file (an unnamed temporary, synced, then linked in and the folder
// synced) against the same text written straight over the file with fopen,
// for runs of 800 and 40000 steps. The difference is the price of never
// leaving a partial or empty file; most of it is the two syncs.
//
// Files go to a temporary folder beside the working directory's, on the same
// disk as the user's files would be.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"

namespace {

bool write_run_text(std::FILE* file, void*) {
    start_run();
    return write_run(Intermittent, file, RunText::TempDat);
}

void BM_SaveReplacingSafely(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    std::string reason;
    for (auto _ : state)
        if (!replace_file("saved.dat", write_run_text, nullptr, &reason)) state.SkipWithError(reason.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveWritingInPlace(benchmark::State& state) {
    model_parameters.step_count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::FILE* file = std::fopen("saved.dat", "w");
        if (file == nullptr || !write_run_text(file, nullptr) || std::fclose(file) != 0)
            state.SkipWithError("saved.dat not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_SaveReplacingSafely)->Arg(800)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWritingInPlace)->Arg(800)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    char pattern[] = "quorvane-bench-save-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (chdir("..") != 0) return 1;
    std::filesystem::remove_all(pattern);
    return 0;
}
