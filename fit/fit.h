// A nonlinear least-squares fit of chosen settings to observed data: the
// residuals are the run's series at each observed day minus the observation,
// and each trial's values are applied as if typed into the dialogs, so the
// fitted run is the window's run with those values.
#pragma once

#include <string>
#include <vector>

#include "settings/settings_by_name.h"
#include "fit/observed_data.h"

struct FitSetting {
    std::string name;
    double low, high;  // the value is searched within [low, high]
};

struct FittedValue {
    std::string name;
    double value;
    double std_error;  // from the Jacobian at the optimum; infinite when the data cannot decide it
    double low_95, high_95;
};

struct FitResult {
    std::vector<FittedValue> values;
    Settings settings;  // every setting with the fitted values applied
    double rmse = 0;    // residual root mean square, persons per 100,000
    long runs = 0;      // model runs made
    double seconds = 0;
    bool stopped = false;  // the caller stopped it: the best values so far
};

// Asked between steps of the fit; true stops it.
using FitStopTest = bool (*)(void* context);

// Fits the settings, starting from `start` (clamped into the bounds) and
// running the scheme. False with a one-line message when the request cannot
// be fitted: a name that is not fittable with the scheme, bounds the dialogs
// refuse, an observed day beyond the run, fewer observations than settings.
bool fit_observed(const Settings& start, InterventionMode scheme, const std::vector<FitSetting>& fitted,
                  const ObservedData& observed, FitResult* result, std::string* error, FitStopTest stop = nullptr,
                  void* context = nullptr);

// The fitted values as the texts to type: the shortest that read back to
// the same numbers.
std::vector<NamedSetting> fitted_setting_texts(const FitResult& result, std::vector<std::string>* storage);

// True when the data cannot decide the value: its 95% interval is wider
// than the range it was searched in.
bool poorly_determined(const FittedValue& value, const FitSetting& setting);
