#include "model/finite_run.h"

#include <cmath>
#include <cstdio>

#include "model/run_steps.h"

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The rate that moves most per step is the one the step cannot follow:
// beyond about 2.8 per step the Runge-Kutta step of a decay grows instead.
std::string likely_cause(const ModelParameters& p) {
    const double to_exposed = p.r0 / p.infectious_period;  // new infections per infectious person per day
    const double leaving_exposed = 1 / p.latent_period;
    const double leaving_infectious = 1 / p.infectious_period;
    const double fastest = std::fmax(to_exposed, std::fmax(leaving_exposed, leaving_infectious));
    if (!(fastest * p.dt > 1)) return "the settings drive the numbers beyond what a double holds";
    if (fastest == leaving_exposed)
        return "a latent period of " + number(p.latent_period) + " days is too short for the quarter-day step";
    if (fastest == leaving_infectious)
        return "an infectious period of " + number(p.infectious_period) + " days is too short for the quarter-day step";
    return "R_0 of " + number(p.r0) + " over an infectious period of " + number(p.infectious_period) +
           " days spreads too fast for the quarter-day step";
}

}  // namespace

int first_non_finite_row(const ModelParameters& parameters, const ResultTable& table) {
    const int last = run_step_count(parameters);
    const int columns = run_equation_count(parameters) + 1;  // the compartments and B
    for (int row = 0; row <= last; ++row)
        for (int column = 0; column < columns; ++column)
            if (!std::isfinite(table.rows[row][column])) return row;
    return -1;
}

std::string non_finite_message(const ModelParameters& parameters, int row) {
    return "The run is not finite from day " + number(row * parameters.dt) + ": " + likely_cause(parameters);
}
