// Which settings a fit may change, and the range each is searched in unless
// the user gives one.
#pragma once

#include <string_view>
#include <vector>

#include "settings/settings_by_name.h"

// The settings that may be fitted with the scheme: the main parameters'
// r0, latent, infectious, E and I, and the scheme's intervention settings.
std::vector<std::string_view> fittable_settings(InterventionMode scheme);
bool is_fittable(std::string_view name, InterventionMode scheme);

// The run depends on these only through the step at which they take effect:
// any value within one step gives the same run.
bool is_step_setting(std::string_view name);

// The intermittent settings move the steps at which the reduction switches,
// so the run jumps a little wherever a switch moves to the next step: its
// slope shows only over a range wider than those jumps.
bool is_switch_setting(std::string_view name);

// Sensible bounds for a setting with these settings (a start or stop within
// the run's days).
void default_fit_bounds(std::string_view name, const Settings& settings, double* low, double* high);
