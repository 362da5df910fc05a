#include "fit/fit_settings.h"

#include <algorithm>
#include <array>

#include "model/run_steps.h"
#include "settings/scheme.h"

namespace {

struct Bounds {
    std::string_view name;
    double low, high;
};
// Periods from a few hours to a month; initial compartments up to one in a
// hundred; thresholds up to a fifth of the population.
constexpr Bounds kBounds[] = {{"r0", 0.5, 10}, {"latent", 0.1, 30}, {"infectious", 0.1, 30}, {"E", 0, 1000},
                              {"I", 0, 1000},  {"reduction", 0, 1}, {"on", 0, 20000},        {"off", 0, 20000}};

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// The time span and R(0) are the data's own, not the fit's.
std::vector<std::string_view> fittable_settings(InterventionMode scheme) {
    std::vector<std::string_view> names = settings_of_scheme(scheme);
    std::erase_if(names, [](std::string_view name) { return name == "tmax" || name == "R"; });
    return names;
}

bool is_fittable(std::string_view name, InterventionMode scheme) {
    const std::vector<std::string_view> names = fittable_settings(scheme);
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_step_setting(std::string_view name) { return starts_with(name, "start") || starts_with(name, "stop"); }

// The settings only the intermittent scheme uses.
bool is_switch_setting(std::string_view name) {
    return scheme_uses_setting(name, Intermittent) && !scheme_uses_setting(name, NoIntervention);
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
