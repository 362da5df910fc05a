// "Change Parameter0": the model constants, the time span and the initial
// state. S(0) is only shown; OK derives it so the compartments fill the
// population.
#include "resources/resource.h"
#include "settings/dialog_rules.h"
#include "settings/dialog_table.h"

namespace {

template <double ModelParameters::*value>
double* parameter(DialogState& state) {
    return &(state.parameters->*value);
}

template <double StateVector::*compartment>
double* initial(DialogState& state) {
    return &(state.parameters->initial_state.*compartment);
}

double* time_span(DialogState& state) { return &state.t_max; }

// A negative R_0 and a period of no length give no meaningful run; they are
// refused like a field with no number.
const char* at_least_zero(double value) { return value >= 0 ? nullptr : "must be at least 0"; }
const char* above_zero(double value) { return value > 0 ? nullptr : "must be above 0"; }

constexpr int kExposed = 5;  // the index of E(0); I(0) and R(0) follow

constexpr DialogField kFields[] = {
    {"r0", IDC_R0, parameter<&ModelParameters::r0>, "%6.2f", false, at_least_zero},
    {"latent", IDC_LATENT, parameter<&ModelParameters::latent_period>, "%6.2f", false, above_zero},
    {"infectious", IDC_INFECTIOUS, parameter<&ModelParameters::infectious_period>, "%6.2f", false, above_zero},
    {"tmax", IDC_TMAX, time_span, "%8.2f", false, nullptr},
    {"", IDC_INITIAL_S, initial<&StateVector::S>, "%7.2f", true, nullptr},
    {"E", IDC_INITIAL_E, initial<&StateVector::E>, "%7.2f", false, nullptr},
    {"I", IDC_INITIAL_I, initial<&StateVector::I>, "%7.2f", false, nullptr},
    {"R", IDC_INITIAL_R, initial<&StateVector::R>, "%7.2f", false, nullptr},
};
static_assert(kFields[kExposed].id == IDC_INITIAL_E && kFields[kExposed + 2].id == IDC_INITIAL_R);

// The time span is shown from the step count, which the settings keep.
void show_time_span(DialogState& state) { state.t_max = state.parameters->step_count * state.parameters->dt; }

// A negative E, I or R refuses OK with everything read so far kept; only the
// time span is dropped.
DialogRefusal fill_population(DialogState& state) {
    ModelParameters& p = *state.parameters;
    StateVector& initial_state = p.initial_state;
    const double compartments[] = {initial_state.E, initial_state.I, initial_state.R};
    for (int j = 0; j < 3; ++j)
        if (compartments[j] < 0) return {kExposed + j, "must not be negative"};
    derive_susceptible(&initial_state);
    p.step_count = steps_for_time_span(state.t_max, p.dt);
    return {-1, nullptr};
}

}  // namespace

const DialogTable main_parameters_table = {"Cng_Para0", kFields, show_time_span, fill_population};
