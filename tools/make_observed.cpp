// Makes observed data from a run of known settings: the run's series at
// chosen days, counted with Poisson noise of a fixed seed in a town of a
// given size. The README's example data come from it:
//   make_observed r0=2.2 infectious=3.5 --population 20000 --seed 22 --days 0:140:2 --series daily
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "settings/settings_by_name.h"
#include "fit/observed_data.h"
#include "fit/residuals.h"
#include "model/run_steps.h"
#include "model/shortest_text.h"

namespace {

// Prints the message to standard error after the tool's name and gives exit status 2 for main to
// return.
int fail(const std::string& message) {
    std::fprintf(stderr, "make_observed: %s\n", message.c_str());
    return 2;
}

// Position of the named series among the observed series, or -1 when no name matches exactly.
int series_number(const std::string& name) {
    for (int s = 0; s < kObservedSeriesCount; ++s)
        if (observed_series_name(s) == name) return s;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> texts, names;
    // Without options, the days run from 0 to 200 in steps of 1, with seed 1 and a population of
    // kPopulationScale.
    double population = kPopulationScale, first = 0, last = 200, step = 1;
    unsigned seed = 1;
    std::vector<int> series;
    std::string command = "make_observed";
    // The whole command line is kept for the first comment line of the output.
    for (int i = 1; i < argc; ++i) command += " " + std::string(argv[i]);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // For --days, i has already moved past the value when sscanf fails to read three numbers.
        // The argument then falls to the last branch and is reported as unexpected.
        const bool has_value = i + 1 < argc;
        // An option takes the next argument only when there is one. A population that is not a
        // number reads as 0 and is rejected below.
        if (argument == "--population" && has_value) population = std::atof(argv[++i]);
        else if (argument == "--seed" && has_value) seed = static_cast<unsigned>(std::atol(argv[++i]));
        else if (argument == "--days" && has_value &&
                 std::sscanf(argv[++i], "%lf:%lf:%lf", &first, &last, &step) == 3) {
        } else if (argument == "--series" && has_value) {
            std::string list = argv[++i];
            // Splits at commas with at allowed to reach the end, so an empty piece, as after a
            // trailing comma, is looked up too. For example, "a,b" takes pieces at 0 and 2 and
            // stops when at becomes 4.
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                const int s = series_number(list.substr(at, comma - at));
                if (s < 0) return fail("unknown series " + list.substr(at, comma - at));
                series.push_back(s);
                at = comma + 1;
            }
        } else if (argument.find('=') != std::string::npos) {
            // Each name=value pair is kept in command-line order and applied together with the
            // others below.
            names.push_back(argument.substr(0, argument.find('=')));
            texts.push_back(argument.substr(argument.find('=') + 1));
        } else {
            return fail("unexpected argument " + argument);
        }
    }
    // The negated comparisons also reject NaN.
    if (series.empty() || !(step > 0) || !(population >= 1))
        return fail("give --series, and --days A:B:STEP with STEP > 0");
    std::vector<NamedSetting> values;
    for (std::size_t k = 0; k < names.size(); ++k) values.push_back({names[k], texts[k]});
    // The named settings are laid over the current ones; the scheme is then forced to no
    // intervention, whatever was given.
    Settings settings = current_settings();
    std::string error;
    if (!apply_named_settings_to(&settings, values, &error)) return fail(error);
    const InterventionMode scheme = NoIntervention;
    settings.parameters.mode = scheme;
    TrialRun run;
    const RunInstance instance = {&settings.parameters, &run.rates, run.table.get()};
    start_run(instance);
    step_run(instance, scheme, nullptr, nullptr);
    const int steps = run_step_count(settings.parameters);

    // A fixed seed gives the same counts on every run.
    std::mt19937 random(seed);
    std::printf("# Made by %s\n", command.c_str());
    std::printf("# population = %s\nday", shortest_text(population).c_str());
    for (int s : series) std::printf(",%s", std::string(observed_series_name(s)).c_str());
    std::printf("\n");
    // Days are added up in floating point, so 0:140:2 gives 71 rows, from 0 to 140.
    for (double day = first; day <= last; day += step) {
        std::printf("%s", shortest_text(day).c_str());
        for (int s : series) {
            // The daily series reads the column just past the model's equations; each other series
            // uses its own number as the column.
            const int column = s == kObservedDaily ? run_equation_count(settings.parameters) : s;
            const double expected = value_at_day(*run.table, steps, settings.parameters.dt, column, day);
            // Each count is a Poisson draw whose mean is the run's value scaled from
            // kPopulationScale to the given population.
            std::printf(",%ld", std::poisson_distribution<long>(expected * population / kPopulationScale)(random));
        }
        std::printf("\n");
    }
    return 0;
}
