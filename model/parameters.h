// The settings of the program: one process-wide record of model settings and
// two small records for the chart, all holding their defaults at start and
// changed only by the dialogs and the main window.
#pragma once

#include <cstdint>

constexpr int kPopulationScale = 100000;  // persons: compartments are per 100,000
constexpr int kMaxSteps = 40000;          // upper limit of step_count
constexpr int kMaxEquations = 5;          // the integrator's largest system
constexpr int kOneTimeSlots = 5;

// Which view and which intervention scheme is current.
enum InterventionMode : int32_t {
    ShowTitle = -1,  // no run yet: the window shows the title page
    NoIntervention = 0,
    OneTime = 1,
    Intermittent = 2,
};

// The four compartments, persons per 100,000.
constexpr int kCompartments = 4;
struct StateVector {
    double S;
    double E;
    double I;
    double R;
};

// One scheduled reduction of transmission over [t_srt, t_stp) days.
struct OneTimeIntervention {
    double redct;  // fraction removed: 0.8 leaves 0.2 of the rate
    double t_srt;
    double t_stp;
};

// A reduction switched on at I >= on_threshold and off at I <= off_threshold.
struct IntermittentIntervention {
    double reduction;
    double on_threshold;
    double off_threshold;
};

// The reduction in percent as the headers show it, rounded once from the
// extended product so temp.dat and the chart print the same number.
inline double reduction_percent(const IntermittentIntervention& rule) {
    return static_cast<double>(static_cast<long double>(rule.reduction) * 100);
}

struct ModelParameters {
    int32_t equation_count;
    int32_t step_count;
    InterventionMode mode;
    double r0;
    double latent_period;      // days
    double infectious_period;  // days
    OneTimeIntervention one_time[kOneTimeSlots];
    IntermittentIntervention intermittent;
    double dt;  // days per step
    StateVector initial_state;
};

// The chart's plot rectangle in logical units.
struct PlotFrame {
    int32_t plot_width;
    int32_t plot_height;
};

// The chart's axis ranges: days on x, persons per 100,000 on y.
struct ChartScale {
    double xmin;
    double xmax;
    double ymin;
    double ymax;
};

// Rates per day. seir_rhs reads beta, the rate of the current step.
struct RateSet {
    double beta0;
    double beta;
    double gamma;
    double sigma;
};

constexpr ModelParameters kDefaultParameters = {
    4,
    800,
    ShowTitle,
    2.5,
    2.4,
    2.4,
    {{0.8, 10, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}},
    {0.8, 350, 50},
    0.25,
    {99999, 1, 0, 0},
};
constexpr ChartScale kDefaultChartScale = {0, 200, 0, 1000};

extern ModelParameters model_parameters;
extern ChartScale chart_scale;
extern const PlotFrame plot_frame;
extern RateSet rate_set;

// Derives sigma, gamma and beta0 from the settings into rate_set.
void derive_rates();
// The same from any settings into any rate set.
void derive_rates(const ModelParameters& parameters, RateSet* rates);
