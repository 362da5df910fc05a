#include "settings/dialog_rules.h"

#include <cmath>
#include <limits>

const char* reduction_at_most_one(double reduction) { return reduction <= 1 ? nullptr : "must be 1 or less"; }

// The sums are formed with a 64-bit significand and rounded once when stored.
void derive_susceptible(StateVector* state) {
    const long double population = kPopulationScale;
    state->S = static_cast<double>(population - state->E - state->I - state->R);
    if (!(state->S < 0)) return;
    state->S = 0;
    state->R = static_cast<double>(population - state->E - state->I);
    if (!(state->R < 0)) return;
    state->R = 0;
    state->I = static_cast<double>(population - state->E);
    if (!(state->I < 0)) return;
    state->I = 0;
    state->E = kPopulationScale;
}

int32_t steps_for_time_span(double t_max, double dt) {
    long double steps = std::trunc(std::trunc(static_cast<long double>(t_max)) / dt);
    if (std::isnan(steps)) return 0;
    if (steps > kMaxSteps) return kMaxSteps;
    // The least int is left out too, so that step_count - 1 stays an int.
    if (steps <= std::numeric_limits<int32_t>::min()) return 0;
    return static_cast<int32_t>(steps);
}

// "Not at least" also catches NaN: a start that is no number is raised too.
void order_one_time_windows(OneTimeIntervention (&slots)[kOneTimeSlots]) {
    if (!(slots[0].t_srt >= 0)) slots[0].t_srt = 0;
    for (int k = 0; k < kOneTimeSlots; ++k) {
        OneTimeIntervention& slot = slots[k];
        if (k > 0 && !(slot.t_srt >= slots[k - 1].t_stp)) slot.t_srt = slots[k - 1].t_stp;
        if (slot.t_srt > slot.t_stp) slot.t_stp = slot.t_srt;
    }
}

void fit_first_window_to_run(OneTimeIntervention* slot, int32_t step_count, double dt) {
    if (!(slot->t_srt >= 0)) slot->t_srt = 0;
    if (slot->t_srt >= slot->t_stp) slot->t_stp = static_cast<double>(static_cast<long double>(slot->t_srt) - dt);
    const long double time_span = static_cast<long double>(step_count) * dt;
    if (!(time_span >= slot->t_stp)) slot->t_stp = static_cast<double>(time_span);
}
