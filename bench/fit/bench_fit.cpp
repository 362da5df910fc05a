// A three-setting fit on 200 observed days: r0, latent and infectious of a
// run made with r0 2.2, latent 3 and infectious 3.5, its daily new
// infections counted with Poisson noise (seed 200) in a town of 20,000 on
// days 1 .. 200, fitted from the defaults within their default bounds.
// Reported: the time of one fit and its model runs. Goal: at most 0.2 s on
// one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "fit/fit.h"
#include "fit/fit_settings.h"
#include "fit/residuals.h"
#include "model/run_steps.h"

namespace {

ObservedData observed_days() {
    Settings truth = current_settings();
    std::string error;
    const NamedSetting values[] = {{"r0", "2.2"}, {"latent", "3"}, {"infectious", "3.5"}};
    if (!apply_named_settings_to(&truth, values, &error)) std::abort();
    TrialRun run;
    const RunInstance instance = {&truth.parameters, &run.rates, run.table.get()};
    start_run(instance);
    step_run(instance, NoIntervention, nullptr, nullptr);
    std::mt19937 random(200);
    ObservedData data;
    data.series[kObservedDaily].present = true;
    for (int day = 1; day <= 200; ++day) {
        const double expected = value_at_day(*run.table, 800, 0.25, 4, day) / 5;  // a town of 20,000
        data.days.push_back(day);
        data.series[kObservedDaily].values.push_back(std::poisson_distribution<long>(expected)(random) * 5.0);
    }
    return data;
}

std::vector<FitSetting> three_settings() {
    std::vector<FitSetting> fitted;
    for (const char* name : {"r0", "latent", "infectious"}) {
        FitSetting setting{name, 0, 0};
        default_fit_bounds(name, current_settings(), &setting.low, &setting.high);
        fitted.push_back(setting);
    }
    return fitted;
}

void BM_FitThreeSettingsTo200Days(benchmark::State& state) {
    const ObservedData data = observed_days();
    const std::vector<FitSetting> fitted = three_settings();
    FitResult result;
    for (auto _ : state) {
        std::string error;
        if (!fit_observed(current_settings(), NoIntervention, fitted, data, &result, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.rmse);
    }
    state.counters["runs"] = static_cast<double>(result.runs);
    state.counters["r0"] = result.values[0].value;
    state.counters["latent"] = result.values[1].value;
    state.counters["infectious"] = result.values[2].value;
}
BENCHMARK(BM_FitThreeSettingsTo200Days)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
