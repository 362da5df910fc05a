/*
 * Compares a model run with observed data. check_observed_days keeps every observed day within the
 * run. run_residuals then runs the settings into the trial's own table and uses value_at_day to
 * read the model at each observed day, interpolating between step rows.
 */
#include "fit/residuals.h"

#include <cmath>

#include "model/run_steps.h"
#include "model/shortest_text.h"

double value_at_day(const ResultTable& table, int step_count, double dt, int column, double day) {
    // Rows are steps of dt days. With dt 0.25 and day 1.1 the position is 4.4, so the value lies
    // 0.4 of the way from row 4 to row 5; a day at or past the last step takes the last row.
    const long double position = day / static_cast<long double>(dt);
    long double whole = std::floor(position);
    if (whole >= step_count) return table.rows[step_count][column];
    if (whole < 0) whole = 0;
    const int row = static_cast<int>(whole);
    const long double fraction = position - whole;
    const double before = table.rows[row][column];
    if (fraction == 0) return before;
    const double after = table.rows[row + 1][column];
    return static_cast<double>(before + fraction * (static_cast<long double>(after) - before));
}

bool check_observed_days(const ObservedData& observed, const ModelParameters& parameters, std::string* error) {
    const int steps = run_step_count(parameters);
    const long double span = static_cast<long double>(steps) * parameters.dt;
    const double last = observed.days.empty() ? 0 : observed.days.back();
    // The days are ascending, so the last one alone decides.
    if (last <= span) return true;
    *error = "observed day " + shortest_text(last) + " lies beyond the run's " +
             shortest_text(static_cast<double>(span)) + " days (raise tmax)";
    return false;
}

void run_residuals(const Settings& settings, InterventionMode scheme, const ObservedData& observed, TrialRun* run,
                   double* residuals) {
    ModelParameters parameters = settings.parameters;
    // The copy carries the scheme, so the run follows the same scheme that step_run is given.
    parameters.mode = scheme;
    const RunInstance instance = {&parameters, &run->rates, run->table.get()};
    start_run(instance);
    step_run(instance, scheme, nullptr, nullptr);
    const int steps = run_step_count(parameters);
    // Daily new infections sit in the column after the compartments, numbered by the equation
    // count; S, E, I, R keep their own numbers.
    const int daily_column = run_equation_count(parameters);
    for (int s = 0; s < kObservedSeriesCount; ++s) {
        const ObservedSeries& series = observed.series[s];
        if (!series.present) continue;
        const int column = s == kObservedDaily ? daily_column : s;
        // One residual is written per non-NaN value, so residuals needs room for
        // observation_count(observed) values.
        for (std::size_t k = 0; k < series.values.size(); ++k) {
            if (std::isnan(series.values[k])) continue;
            *residuals++ =
                static_cast<double>(value_at_day(*run->table, steps, parameters.dt, column, observed.days[k]) -
                                    static_cast<long double>(series.values[k]));
        }
    }
}
