// The transmission rate of one step under an intervention scheme.
#pragma once

#include "model/parameters.h"

// on_flag values: which intervention governs a step.
constexpr int kNoFlag = 0;            // none
constexpr int kIntermittentFlag = 9;  // the intermittent intervention is on
                                      // 1 .. kOneTimeSlots: that one-time slot

// Updates on_flag for the step that starts at `time` with `infectious`
// persons infectious and returns the step's beta, from rate_set.beta0.
double step_beta(InterventionMode mode, double time, double infectious, int& on_flag);
// The same under any settings and rates.
double step_beta(const ModelParameters& parameters, const RateSet& rates, InterventionMode mode, double time,
                 double infectious, int& on_flag);
