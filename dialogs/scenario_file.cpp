/*
 * Reads and writes scenario text. Each line that is not blank or a comment is split into a name
 * and a value; `scheme` and `observed` are set aside, and the rest are collected as named
 * settings, each with its line number. Applying hands all those settings together to
 * apply_named_settings, so the dialogs' own checks decide, and only when every setting passes are
 * the scheme and the observed file given back. On a refusal, each setting is retried alone to find
 * the line to blame. Writing lists every setting name with its current value, puts the observed
 * path relative to the scenario's folder when it lies inside it, and replaces the file through
 * replace_file.
 */
#include "dialogs/scenario_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "dialogs/settings_by_name.h"
#include "model/replace_file.h"
#include "model/shortest_text.h"

namespace {

// Carriage return counts as a blank, so lines from a file with CRLF endings lose it when trimmed.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSchemeName = "scheme";
constexpr std::string_view kObservedName = "observed";

struct SchemeName {
    std::string_view name;
    InterventionMode mode;
};
// Both directions use this table: read_scheme maps text to a mode, and scheme_name maps a mode
// back to text.
constexpr SchemeName kSchemes[] = {{"none", NoIntervention}, {"one-time", OneTime}, {"intermittent", Intermittent}};

// Cuts blanks at both ends, and an all-blank text gives an empty view. Example: "  r0 = 2.5\r"
// trims to "r0 = 2.5".
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string at_line(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

// A scenario read into its settings, each with the line it stands on.
struct Scenario {
    // Runs parallel to lines: lines[i] is the line number of settings[i], used to name the line of
    // a refusal.
    std::vector<NamedSetting> settings;
    std::vector<int> lines;
    bool has_scheme = false;
    InterventionMode scheme = NoIntervention;
    // This view points into the text given to read_scenario, so that text must outlive the
    // Scenario; apply_scenario_text copies it before returning.
    std::string_view observed;  // the observed data's file, as written
};

bool read_scheme(std::string_view value, int number, Scenario* scenario, std::string* error) {
    for (const SchemeName& known : kSchemes) {
        if (value != known.name) continue;
        scenario->has_scheme = true;
        scenario->scheme = known.mode;
        return true;
    }
    *error = at_line(number, "scheme '" + std::string(value) + "' is none of none, one-time, intermittent");
    return false;
}

// One line: blank, a comment, or `name = value`.
bool read_line(std::string_view line, int number, Scenario* scenario, std::string* error) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return true;
    const std::size_t equals = line.find('=');
    // Without '=' the name is taken as empty, so the line is refused below. Both "r0" and "r0 ="
    // fail, while "r0 = 2.5" gives r0 and 2.5.
    const std::string_view name = trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    const std::string_view value = equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1));
    if (name.empty() || value.empty()) {
        *error = at_line(number, "'" + std::string(line) + "' is no 'name = value'");
        return false;
    }
    // Scheme and observed are handled here and never reach the dialogs; when either is repeated,
    // the last line wins.
    if (name == kSchemeName) return read_scheme(value, number, scenario, error);
    if (name == kObservedName) {
        scenario->observed = value;
        return true;
    }
    scenario->settings.push_back({name, value});
    scenario->lines.push_back(number);
    return true;
}

bool read_scenario(std::string_view text, Scenario* scenario, std::string* error) {
    // A leading UTF-8 byte order mark is dropped so that it does not become part of the first
    // name.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int number = 1;
    // Lines are numbered from 1. A final newline adds no empty line, since the loop stops once
    // start reaches the end.
    for (std::size_t start = 0; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!read_line(text.substr(start, end - start), number, scenario, error)) return false;
        start = end + 1;
    }
    return true;
}

// A scenario is a few hundred bytes; anything near this is some other file.
constexpr long kLargestScenario = 1 << 20;

bool read_file(const std::string& path, std::string* text, std::string* reason) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *reason = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    std::size_t got;
    // Reading stops once the text exceeds kLargestScenario, so at most one buffer past the limit
    // is held, and the size test below can tell that the file was too large.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text->size() <= kLargestScenario)
        text->append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    // errno is saved before fclose can change it; a read error that left errno at zero gets a
    // generic reason.
    if (failed) *reason = error != 0 ? std::strerror(error) : "it cannot be read";
    else if (text->size() > kLargestScenario) *reason = "it is too large for a scenario";
    else return true;
    return false;
}

// The line of the first setting that the dialogs refuse on its own; the
// first setting's when only their combination is refused.
int refused_line(const Scenario& scenario, std::string* error) {
    for (std::size_t i = 0; i < scenario.settings.size(); ++i) {
        // Each setting is tried alone on a fresh copy of the current settings, so a setting is
        // blamed only when the dialogs refuse it by itself.
        Settings probe = current_settings();
        if (!apply_named_settings_to(&probe, std::span(&scenario.settings[i], 1), error)) return scenario.lines[i];
    }
    return scenario.lines.empty() ? 0 : scenario.lines.front();
}

std::string_view scheme_name(InterventionMode scheme) {
    for (const SchemeName& known : kSchemes)
        if (known.mode == scheme) return known.name;
    // A mode missing from kSchemes is written as the first entry, none.
    return kSchemes[0].name;
}

bool write_text(std::FILE* file, void* context) {
    const std::string& text = *static_cast<const std::string*>(context);
    // Serves as the callback for replace_file, with the scenario text as context; it succeeds only
    // when every byte is written.
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// Within the scenario's folder, relative to it; elsewhere, in full.
std::string observed_as_written(const std::string& scenario, const std::string& observed) {
    std::error_code failed;
    const std::filesystem::path file = std::filesystem::absolute(observed, failed).lexically_normal();
    const std::filesystem::path folder = std::filesystem::absolute(scenario, failed).lexically_normal().parent_path();
    if (failed) return observed;
    const std::filesystem::path relative = file.lexically_relative(folder);
    // Example: for scenario /data/s.txt, observed /data/obs/x.csv gives obs/x.csv. Observed
    // /other/x.csv gives ../other/x.csv, which starts with .. and so is written in full, as is a
    // path with no relative form.
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return relative.generic_string();
}

}  // namespace

std::string scenario_text(InterventionMode scheme, const std::string& observed) {
    std::string text = "# Quorvane scenario: the scheme and every setting of the four dialogs\n";
    text += "scheme = " + std::string(scheme_name(scheme)) + "\n";
    for (std::string_view name : setting_names()) {
        double value = 0;
        // The names come from setting_names, so each one is a field that setting_value looks up in
        // the same tables.
        setting_value(name, &value);
        text += std::string(name) + " = " + shortest_text(value) + "\n";
    }
    if (!observed.empty()) text += std::string(kObservedName) + " = " + observed + "\n";
    return text;
}

bool apply_scenario_text(std::string_view text, InterventionMode* scheme, std::string* error, std::string* observed) {
    Scenario scenario;
    if (!read_scenario(text, &scenario, error)) return false;
    // All settings go in one call so the dialogs' rules see them together, and nothing is stored
    // unless all of them pass.
    if (!apply_named_settings(scenario.settings, error)) {
        std::string single;
        // The single setting's own reason is preferred; when no setting is refused alone, the
        // combined refusal stands.
        const int line = refused_line(scenario, &single);
        *error = at_line(line, single.empty() ? *error : single);
        return false;
    }
    // A scenario without a scheme line leaves *scheme as it was.
    if (scenario.has_scheme) *scheme = scenario.scheme;
    // Copied here because scenario.observed points into text.
    if (observed) *observed = std::string(scenario.observed);
    return true;
}

bool apply_scenario_file(const std::string& path, InterventionMode* scheme, std::string* error,
                         std::string* observed) {
    std::string text, reason;
    if (!read_file(path, &text, &reason)) {
        *error = path + ": " + reason;
        return false;
    }
    if (apply_scenario_text(text, scheme, error, observed)) {
        // A relative observed path is resolved against the scenario file's folder, the reverse of
        // what observed_as_written does.
        if (observed && !observed->empty() && std::filesystem::path(*observed).is_relative())
            *observed = (std::filesystem::path(path).parent_path() / *observed).string();
        return true;
    }
    *error = path + ", " + *error;
    return false;
}

bool write_scenario_file(const std::string& path, InterventionMode scheme, std::string* error,
                         const std::string& observed) {
    // An empty observed path stays empty, so no observed line is written.
    std::string text = scenario_text(scheme, observed.empty() ? observed : observed_as_written(path, observed));
    std::string reason;
    if (replace_file(path, write_text, &text, &reason)) return true;
    *error = path + ": " + reason;
    return false;
}
