// "Change Parameter0": the model constants, the time span and the initial
// state. S(0) is only shown; OK derives it so the compartments fill the
// population.
#include <cmath>

#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_rules.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialogs.h"
#include "model/parameters.h"

namespace {

enum : int {
    kR0Field = 205,
    kLatentField = 206,
    kInfectiousField = 207,
    kTimeSpanField = 208,
    kSusceptibleField = 210,
    kExposedField = 211,
    kInfectiousStateField = 212,
    kRecoveredField = 213,
};

void show_main_parameters(HWND dialog) {
    const ModelParameters& p = model_parameters;
    show_field(dialog, kR0Field, p.r0, "%6.2f");
    show_field(dialog, kLatentField, p.latent_period, "%6.2f");
    show_field(dialog, kInfectiousField, p.infectious_period, "%6.2f");
    show_field(dialog, kTimeSpanField, p.step_count * p.dt, "%8.2f");
    show_field(dialog, kSusceptibleField, p.initial_state.S, "%7.2f");
    show_field(dialog, kExposedField, p.initial_state.E, "%7.2f");
    show_field(dialog, kInfectiousStateField, p.initial_state.I, "%7.2f");
    show_field(dialog, kRecoveredField, p.initial_state.R, "%7.2f");
}

// Stores the fields in order up to the first refusal. A time span that is no
// number is refused like an empty field, since it cannot become a step count.
bool read_main_parameters(HWND dialog, double* t_max) {
    ModelParameters& p = model_parameters;
    return read_field(dialog, kR0Field, &p.r0) && read_field(dialog, kLatentField, &p.latent_period) &&
           read_field(dialog, kInfectiousField, &p.infectious_period) &&
           read_field(dialog, kTimeSpanField, t_max) && !std::isnan(*t_max) &&
           read_field(dialog, kExposedField, &p.initial_state.E) &&
           read_field(dialog, kInfectiousStateField, &p.initial_state.I) &&
           read_field(dialog, kRecoveredField, &p.initial_state.R);
}

bool confirm_main_parameters(HWND dialog) {
    double t_max = 0;
    if (!read_main_parameters(dialog, &t_max)) return false;
    StateVector& state = model_parameters.initial_state;
    if (state.E < 0 || state.I < 0 || state.R < 0) return false;
    derive_susceptible(&state);
    model_parameters.step_count = steps_for_time_span(t_max, model_parameters.dt);
    return true;
}

}  // namespace

INT_PTR CALLBACK main_parameters_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, show_main_parameters, confirm_main_parameters);
}

int edit_main_parameters(HWND owner) { return run_parameter_dialog(owner, "Cng_Para0", main_parameters_proc); }
