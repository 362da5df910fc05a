/*
 * Maps the three intervention schemes to and from the names that scenario files and the command
 * line use. It also sorts the names from setting_names into those a scheme's runs read, by name
 * prefix or exact name.
 */
#include "settings/scheme.h"

#include "settings/settings_by_name.h"

namespace {

struct SchemeName {
    std::string_view name;
    InterventionMode scheme;
};
constexpr SchemeName kSchemes[] = {{"none", NoIntervention}, {"one-time", OneTime}, {"intermittent", Intermittent}};

}  // namespace

std::string_view scheme_name(InterventionMode scheme) {
    for (const SchemeName& known : kSchemes)
        if (known.scheme == scheme) return known.name;
    // A mode outside the table falls back to the first entry, so it is named "none".
    return kSchemes[0].name;
}

bool scheme_named(std::string_view name, InterventionMode* scheme) {
    for (const SchemeName& known : kSchemes) {
        if (name != known.name) continue;
        *scheme = known.scheme;
        return true;
    }
    return false;
}

bool scheme_uses_setting(std::string_view name, InterventionMode scheme) {
    // Prefix tests take in every field whose name begins so, whatever follows, without listing the
    // slots one by one.
    const bool one_time = name.starts_with("redct") || name.starts_with("start") || name.starts_with("stop");
    const bool intermittent = name == "reduction" || name == "on" || name == "off";
    const bool scale = name == "xmin" || name == "xmax" || name == "ymin" || name == "ymax";
    // The scale test comes first, so the chart ranges are left out under every scheme. Names in
    // none of the three groups count for all schemes.
    if (scale) return false;
    if (one_time) return scheme == OneTime;
    if (intermittent) return scheme == Intermittent;
    return true;
}

std::vector<std::string_view> settings_of_scheme(InterventionMode scheme) {
    std::vector<std::string_view> names;
    for (std::string_view name : setting_names())
        if (scheme_uses_setting(name, scheme)) names.push_back(name);
    return names;
}
