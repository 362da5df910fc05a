/*
 * Builds the short legend text that names how a compared run differs from the current run. The
 * scheme is checked first. After that, each setting the current scheme uses is read by name from
 * both runs, and the first one whose value differs becomes the label. Its dialog name and its
 * earlier value are formatted to fit the legend limit.
 */
#include "app/compare_label.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "chart/compared_run.h"
#include "settings/scheme.h"
#include "settings/settings_by_name.h"

namespace {

// The settings' short names as the dialogs label them.
struct ShownName {
    std::string_view name;
    const char* label;
};
constexpr ShownName kShownNames[] = {
    {"r0", "R_0"}, {"latent", "latent"}, {"infectious", "infect."}, {"tmax", "T_max"}, {"E", "E(0)"},
    {"I", "I(0)"}, {"R", "R(0)"},        {"reduction", "reduct."},  {"on", "on"},      {"off", "off"},
};

std::string shown_name(std::string_view name) {
    for (const ShownName& shown : kShownNames)
        if (shown.name == name) return shown.label;
    // redct1, start1 -> t_srt1, stop1 -> t_stp1
    if (name.substr(0, 5) == "start") return "t_srt" + std::string(name.substr(5));
    if (name.substr(0, 4) == "stop") return "t_stp" + std::string(name.substr(4));
    return std::string(name);
}

const char* scheme_text(InterventionMode mode) {
    switch (mode) {
        case OneTime: return "one-time";
        case Intermittent: return "intermittent";
        // Any mode other than the two interventions reads as no intervention.
        default: return "no interv.";
    }
}

std::string limited(std::string text) {
    if (text.size() > kLegendTextLimit) text.resize(kLegendTextLimit);
    return text;
}

}  // namespace

std::string comparison_label(const char* prefix, const ModelParameters& compared, const ModelParameters& current,
                             const char* fallback) {
    if (compared.mode != current.mode) return limited(std::string(prefix) + scheme_text(compared.mode));
    // Both runs are wrapped as Settings so that setting_value can read any setting by its name
    // from either one.
    const Settings a{compared, {}}, b{current, {}};
    for (std::string_view name : setting_names()) {
        if (!scheme_uses_setting(name, current.mode)) continue;
        double then = 0, now = 0;
        // A name that cannot be read is skipped, and so is a value that is exactly equal in both
        // runs.
        if (!setting_value(a, name, &then) || !setting_value(b, name, &now) || then == now) continue;
        // A long number is given with fewer digits rather than cut.
        const std::string start = std::string(prefix) + shown_name(name) + " ";
        char value[64];
        std::snprintf(value, sizeof value, "%.2f", then);
        // Fewer significant digits are tried only while the text is too long. For 1234.5678,
        // "%.2f" gives "1234.57" and "%.4g" gives "1235". If even one digit does not fit,
        // limited() cuts the text.
        for (int digits = 4; start.size() + std::strlen(value) > kLegendTextLimit && digits > 0; --digits)
            std::snprintf(value, sizeof value, "%.*g", digits, then);
        return limited(start + value);
    }
    // The fallback is returned as given, without the length limit.
    return fallback;
}
