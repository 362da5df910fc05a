// The schemes read the state at the start of a step only, so a switch takes
// effect in the very step in which its condition is met.
#include "model/intervention.h"

namespace {

double reduced_beta(const RateSet& rates, double fraction) {
    return static_cast<double>((1.0L - fraction) * rates.beta0);
}

// The first slot whose window [t_srt, t_stp) holds the time governs.
double one_time_beta(const ModelParameters& parameters, const RateSet& rates, double time, int& on_flag) {
    for (int slot = 0; slot < kOneTimeSlots; ++slot) {
        const OneTimeIntervention& window = parameters.one_time[slot];
        if (window.t_srt <= time && time < window.t_stp) {
            on_flag = slot + 1;
            return reduced_beta(rates, window.redct);
        }
    }
    on_flag = kNoFlag;
    return rates.beta0;
}

// Switching on and switching off are tested in one step but never both, so
// with on_threshold below off_threshold the intervention alternates.
double intermittent_beta(const ModelParameters& parameters, const RateSet& rates, double infectious, int& on_flag) {
    const IntermittentIntervention& rule = parameters.intermittent;
    if (on_flag == kNoFlag && infectious >= rule.on_threshold) {
        on_flag = kIntermittentFlag;
    } else if (on_flag == kIntermittentFlag && infectious <= rule.off_threshold) {
        on_flag = kNoFlag;
    }
    return on_flag == kIntermittentFlag ? reduced_beta(rates, rule.reduction) : rates.beta0;
}

}  // namespace

double step_beta(const ModelParameters& parameters, const RateSet& rates, InterventionMode mode, double time,
                 double infectious, int& on_flag) {
    switch (mode) {
        case OneTime: return one_time_beta(parameters, rates, time, on_flag);
        case Intermittent: return intermittent_beta(parameters, rates, infectious, on_flag);
        default: on_flag = kNoFlag; return rates.beta0;
    }
}

double step_beta(InterventionMode mode, double time, double infectious, int& on_flag) {
    return step_beta(model_parameters, rate_set, mode, time, infectious, on_flag);
}
