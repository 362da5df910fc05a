// The intervention schemes by name, and which settings each one uses.
#pragma once

#include <string_view>
#include <vector>

#include "model/parameters.h"

// The scheme a run of the settings makes: before the first run, while the
// title page shows, that is no intervention.
constexpr InterventionMode scheme_of(InterventionMode mode) { return mode < 0 ? NoIntervention : mode; }

// "none", "one-time" or "intermittent", the names scenario files and the
// command line use.
std::string_view scheme_name(InterventionMode scheme);
// The scheme of such a name; false for any other text.
bool scheme_named(std::string_view name, InterventionMode* scheme);
// The names as a message lists them: "none, one-time, intermittent".
constexpr std::string_view kSchemeNameList = "none, one-time, intermittent";

// Whether a setting plays a part in runs of the scheme: the one-time slots
// only under the one-time scheme, the thresholds only under the intermittent
// one, the chart's ranges never.
bool scheme_uses_setting(std::string_view name, InterventionMode scheme);
// Those settings, in dialog and field order.
std::vector<std::string_view> settings_of_scheme(InterventionMode scheme);
