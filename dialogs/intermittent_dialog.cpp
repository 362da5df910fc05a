// The intermittent intervention: a reduction and its two thresholds. OK also
// fits one-time slot 1 to the run, which the one-time scheme and the output
// file's header read.
#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_rules.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialogs.h"
#include "model/parameters.h"

namespace {

enum : int {
    kReductionField = 251,
    kOnThresholdField = 252,
    kOffThresholdField = 253,
};

void show_intermittent(HWND dialog) {
    const IntermittentIntervention& intervention = model_parameters.intermittent;
    show_field(dialog, kReductionField, intervention.reduction, "%6.3f");
    show_field(dialog, kOnThresholdField, intervention.on_threshold, "%6.2f");
    show_field(dialog, kOffThresholdField, intervention.off_threshold, "%6.2f");
}

bool confirm_intermittent(HWND dialog) {
    IntermittentIntervention& intervention = model_parameters.intermittent;
    if (!read_field(dialog, kReductionField, &intervention.reduction) ||
        !read_field(dialog, kOnThresholdField, &intervention.on_threshold) ||
        !read_field(dialog, kOffThresholdField, &intervention.off_threshold))
        return false;
    fit_first_window_to_run(&model_parameters.one_time[0], model_parameters.step_count, model_parameters.dt);
    return true;
}

}  // namespace

INT_PTR CALLBACK intermittent_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, show_intermittent, confirm_intermittent);
}

int edit_intermittent_intervention(HWND owner) {
    return run_parameter_dialog(owner, "Cng_Para2", intermittent_proc);
}
