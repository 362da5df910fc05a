#include "fit/fit_settings.h"

#include <algorithm>
#include <array>

#include "model/run_steps.h"

namespace {

constexpr std::string_view kMainNames[] = {"r0", "latent", "infectious", "E", "I"};
constexpr std::string_view kOneTimeNames[] = {"redct1", "start1", "stop1", "redct2", "start2", "stop2",
                                              "redct3", "start3", "stop3", "redct4", "start4", "stop4",
                                              "redct5", "start5", "stop5"};
constexpr std::string_view kIntermittentNames[] = {"reduction", "on", "off"};

struct Bounds {
    std::string_view name;
    double low, high;
};
// Periods from a few hours to a month; initial compartments up to one in a
// hundred; thresholds up to a fifth of the population.
constexpr Bounds kBounds[] = {{"r0", 0.5, 10},     {"latent", 0.1, 30}, {"infectious", 0.1, 30},
                              {"E", 0, 1000},      {"I", 0, 1000},      {"reduction", 0, 1},
                              {"on", 0, 20000},    {"off", 0, 20000}};

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::vector<std::string_view> fittable_settings(InterventionMode scheme) {
    std::vector<std::string_view> names(std::begin(kMainNames), std::end(kMainNames));
    if (scheme == OneTime) names.insert(names.end(), std::begin(kOneTimeNames), std::end(kOneTimeNames));
    if (scheme == Intermittent) names.insert(names.end(), std::begin(kIntermittentNames), std::end(kIntermittentNames));
    return names;
}

bool is_fittable(std::string_view name, InterventionMode scheme) {
    const std::vector<std::string_view> names = fittable_settings(scheme);
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_step_setting(std::string_view name) { return starts_with(name, "start") || starts_with(name, "stop"); }

bool is_switch_setting(std::string_view name) {
    return std::find(std::begin(kIntermittentNames), std::end(kIntermittentNames), name) != std::end(kIntermittentNames);
}

void default_fit_bounds(std::string_view name, const Settings& settings, double* low, double* high) {
    for (const Bounds& bounds : kBounds) {
        if (bounds.name != name) continue;
        *low = bounds.low;
        *high = bounds.high;
        return;
    }
    *low = 0;
    *high = starts_with(name, "redct") ? 1 : run_step_count(settings.parameters) * settings.parameters.dt;
    if (starts_with(name, "redct")) return;
    // A start after its stop, or a stop before its start, makes no window:
    // the search keeps to the window's own side while there is one.
    const int slot = name.back() - '1';
    if (slot < 0 || slot >= kOneTimeSlots) return;
    const OneTimeIntervention& window = settings.parameters.one_time[slot];
    if (starts_with(name, "start") && window.t_stp > *low && window.t_stp < *high) *high = window.t_stp;
    if (starts_with(name, "stop") && window.t_srt > *low && window.t_srt < *high) *low = window.t_srt;
}
