// The intermittent intervention: a reduction and its two thresholds. OK also
// fits one-time slot 1 to the run, which the one-time scheme and the output
// file's header read.
#include "resources/resource.h"
#include "settings/dialog_rules.h"
#include "settings/dialog_table.h"

namespace {

template <double IntermittentIntervention::*value>
double* intermittent_setting(DialogState& state) {
    return &(state.parameters->intermittent.*value);
}

constexpr DialogField kFields[] = {
    {"reduction", IDC_REDUCTION, intermittent_setting<&IntermittentIntervention::reduction>, "%6.3f", false,
     reduction_at_most_one},
    {"on", IDC_ON_THRESHOLD, intermittent_setting<&IntermittentIntervention::on_threshold>, "%6.2f", false, nullptr},
    {"off", IDC_OFF_THRESHOLD, intermittent_setting<&IntermittentIntervention::off_threshold>, "%6.2f", false, nullptr},
};

DialogRefusal fit_first_window(DialogState& state) {
    ModelParameters& p = *state.parameters;
    fit_first_window_to_run(&p.one_time[0], p.step_count, p.dt);
    return {-1, nullptr};
}

}  // namespace

const DialogTable intermittent_table = {"Cng_Para2", kFields, nullptr, fit_first_window};
