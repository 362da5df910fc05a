// What a confirmed dialog does to the settings beyond storing the typed
// values: keeping the initial state at the population size, turning the time
// span into steps, and keeping the intervention windows in order.
#pragma once

#include <cstdint>

#include "model/parameters.h"

// A contact reduction above 1 would make the contact rate negative; a
// negative one (more contact) is taken. The reason for a refusal, or null.
const char* reduction_at_most_one(double reduction);

// S from E, I and R so that the four add up to the population. Where E, I and
// R already exceed it, S becomes 0 and the excess comes off R, then I, then E.
void derive_susceptible(StateVector* state);

// The step count for a time span of t_max days: whole days, then whole steps,
// at most kMaxSteps. A count below the int range (or at its least value)
// gives 0, and so does NaN, so that no out-of-range number is ever converted.
int32_t steps_for_time_span(double t_max, double dt);

// Puts the one-time windows in order: slot 1 starts at 0 or later, and each
// window starts no earlier than the one before stops and stops no earlier than
// it starts. Values are only ever raised.
void order_one_time_windows(OneTimeIntervention (&slots)[kOneTimeSlots]);

// After the intermittent dialog: slot 1 starts at 0 or later, an empty or
// inverted window stops one step before its start, and no window stops after
// the end of the run.
void fit_first_window_to_run(OneTimeIntervention* slot, int32_t step_count, double dt);
