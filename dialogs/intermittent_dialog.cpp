// The intermittent intervention: a reduction and its two thresholds. OK also
// fits one-time slot 1 to the run, which the one-time scheme and the output
// file's header read.
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_rules.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialog_table.h"
#include "dialogs/dialogs.h"

namespace {

template <double IntermittentIntervention::*value>
double* intermittent_setting(DialogState& state) {
    return &(state.parameters->intermittent.*value);
}

constexpr DialogField kFields[] = {
    {"reduction", 251, intermittent_setting<&IntermittentIntervention::reduction>, "%6.3f", false,
     reduction_at_most_one},
    {"on", 252, intermittent_setting<&IntermittentIntervention::on_threshold>, "%6.2f", false, nullptr},
    {"off", 253, intermittent_setting<&IntermittentIntervention::off_threshold>, "%6.2f", false, nullptr},
};

DialogRefusal fit_first_window(DialogState& state) {
    ModelParameters& p = *state.parameters;
    fit_first_window_to_run(&p.one_time[0], p.step_count, p.dt);
    return {-1, nullptr};
}

}  // namespace

const DialogTable intermittent_table = {"Cng_Para2", kFields, nullptr, fit_first_window};

INT_PTR CALLBACK intermittent_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, intermittent_table);
}

int edit_intermittent_intervention(HWND owner) {
    return run_parameter_dialog(owner, intermittent_table.template_name, intermittent_proc);
}
