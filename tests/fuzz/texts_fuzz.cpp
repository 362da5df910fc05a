// Scenario files and command lines as a user could write them, through the
// scenario reader and quorvane-run's option reader into the settings. The
// first byte of the input picks what the rest is: a scenario's text, or a
// run's or a sweep's arguments, one per line. Besides what the sanitizers
// catch, a finding is: a refusal that changed a setting, or whose message is
// empty, or (for a scenario) holds a raw control character or line end; accepted
// settings that a saved scenario does not reopen to, bit for bit; a second
// save that differs from the first (save, open, save is a fixed point).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "settings/scenario_file.h"
#include "settings/settings_by_name.h"
#include "sweep/sweep.h"

namespace {

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

// Every setting the dialogs edit, bit for bit (a NaN equals itself).
bool same_settings(const Settings& a, const Settings& b) {
    for (std::string_view name : setting_names()) {
        double x = 0, y = 0;
        if (setting_value(a, name, &x) != setting_value(b, name, &y) || std::memcmp(&x, &y, sizeof x) != 0)
            return false;
    }
    return true;
}

// quorvane-run escapes its messages as it prints them; a scenario's message
// goes to the window's message box as it is, so it must be clean itself.
void check_refusal(const Settings& before, const std::string& error, bool shown_as_is = false) {
    check(same_settings(before, current_settings()), "a refusal changed a setting");
    check(!error.empty(), "refused without a message");
    if (!shown_as_is) return;
    for (char c : error)
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a raw control character in a message");
}

// The settings now, saved, opened from the defaults and saved again.
void check_round_trip(InterventionMode scheme) {
    const Settings saved = current_settings();
    const std::string text = scenario_text(scheme);
    model_parameters = kDefaultParameters;
    chart_scale = kDefaultChartScale;
    InterventionMode reopened = NoIntervention;
    std::string error;
    check(apply_scenario_text(text, &reopened, &error), "a saved scenario does not open");
    check(reopened == scheme, "a saved scenario opens to another scheme");
    check(same_settings(saved, current_settings()), "a saved scenario opens to other settings");
    check(scenario_text(scheme) == text, "save, open, save gives another file");
}

void scenario(std::string_view text) {
    const Settings before = current_settings();
    InterventionMode scheme = OneTime;
    std::string error;
    if (!apply_scenario_text(text, &scheme, &error)) return check_refusal(before, error, true);
    check_round_trip(scheme);
}

std::vector<std::string> arguments_of(std::string_view text) {
    std::vector<std::string> arguments;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        arguments.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return arguments;
}

void run_line(std::string_view text) {
    RunOptions options;
    std::string error;
    const Settings before = current_settings();
    if (!read_run_options(arguments_of(text), &options, &error)) return check_refusal(before, error);
    options.scenario.clear();  // no files read from the fuzzer's text
    if (!apply_named_settings(named_settings(options.values), &error)) return check_refusal(before, error);
    check_round_trip(options.scheme);
}

void sweep_line(std::string_view text) {
    SweepOptions options;
    std::string error;
    const Settings before = current_settings();
    if (!read_sweep_options(arguments_of(text), &options, &error)) return check_refusal(before, error);
    options.scenario.clear();
    if (!check_sweep(sweep_job(options, current_settings()), &error)) return check_refusal(before, error);
    check(options.scenarios >= 1 && options.scenarios <= kMaxScenarios, "a grid out of bounds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    model_parameters = kDefaultParameters;
    chart_scale = kDefaultChartScale;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: scenario(text); break;
        case 1: run_line(text); break;
        default: sweep_line(text); break;
    }
    return 0;
}
