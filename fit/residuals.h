// The model's run against observed data: one residual per observation, the
// run's value at the observed day minus the observed value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/settings_by_name.h"
#include "fit/observed_data.h"
#include "model/run.h"

// A run of its own, apart from the window's process-wide records.
struct TrialRun {
    RateSet rates = {};
    std::unique_ptr<ResultTable> table = std::make_unique<ResultTable>();
};

// The run's value of one series (a result table column) at a day between
// rows: the row at that day, or the straight line between the rows around it.
double value_at_day(const ResultTable& table, int step_count, double dt, int column, double day);

// False with a message when an observation lies beyond the run's days.
bool check_observed_days(const ObservedData& observed, const ModelParameters& parameters, std::string* error);

// Runs the settings with the scheme and writes one residual per observation,
// series by series in column order, each in day order.
void run_residuals(const Settings& settings, InterventionMode scheme, const ObservedData& observed, TrialRun* run,
                   double* residuals);
