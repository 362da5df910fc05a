// quorvane-run fit: the window's fit to observed data from the command line.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart/chart.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "settings/scenario_file.h"
#include "fit/fit.h"
#include "fit/fit_report.h"
#include "fit/fit_settings.h"

// main prints this after kUsage whenever any argument is --help or -h, so these lines close the
// shared help text.
const char kFitUsage[] =
    "\nusage: quorvane-run fit OBSERVED NAME[=LOW:HIGH] ... [SCHEME] [--scenario FILE] [NAME=VALUE ...]\n"
    "                    [-o FITTED.scenario]\n"
    "\n"
    "A fit finds the values of the named settings, each within LOW..HIGH (default: a sensible range), that\n"
    "bring the run closest to the observed data (least squares), and prints CSV: name,value,std_error,\n"
    "low_95,high_95 per setting, then '# rmse=R runs=N'. -o writes a scenario of every setting after the fit,\n"
    "naming the observed file.\n"
    "Fitted NAMEs: r0 latent infectious E I, and the scheme's redct1..5 start1..5 stop1..5 or reduction on off.\n";

namespace {

// The first bare word becomes observed, and each later bare word becomes a fitted name with empty
// text. NAME=LOW:HIGH becomes a fitted name with its bounds text, and any other NAME=VALUE goes to
// the inherited values.
struct FitOptions : CommonOptions {
    std::string observed;
    std::vector<NamedText> fitted;  // NAME or NAME=LOW:HIGH
};

// For example, "cases.csv r0 latent=2:6 E=5" gives observed cases.csv, fitted r0 and latent with
// "2:6", and the value E=5. -o, --scenario and a scheme's name are taken first by
// read_common_argument.
bool read_fit_options(const std::vector<std::string>& arguments, FitOptions* options, std::string* error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const int common = read_common_argument(arguments, &i, options, error);
        if (common < 0) return false;
        if (common > 0) continue;
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        if (argument.empty() || argument[0] == '-' || equals == 0) {
            *error = "unexpected argument '" + argument + "' (see --help)";
            return false;
        }
        // A value counts as bounds only when a colon follows the '=', so the text kept for a
        // fitted name always holds a colon.
        if (options->observed.empty() && equals == std::string::npos) options->observed = argument;
        else if (equals == std::string::npos) options->fitted.push_back({argument, ""});
        else if (argument.find(':', equals) != std::string::npos)
            options->fitted.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        else options->values.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    // Both are needed; settings to fit given without the observed file are refused here rather
    // than later.
    if (options->observed.empty() || options->fitted.empty()) {
        *error = "fit needs the observed data and at least one setting to fit (see --help)";
        return false;
    }
    return true;
}

bool read_bound(const std::string& text, double* value) {
    // A single leading '+' is skipped before from_chars, so "+2.5" reads as 2.5.
    const char* begin = text.data() + (!text.empty() && text[0] == '+');
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(begin, end, *value);
    // The whole text must be consumed and the value finite. "2.5x", "" and "inf" all fail, and
    // "1:2:3" fails on its high part "2:3".
    return failure == std::errc() && stop == end && begin != end && std::isfinite(*value);
}

// NAME with the default bounds, or NAME=LOW:HIGH.
bool fit_settings_of(const FitOptions& options, const Settings& start, std::vector<FitSetting>* fitted,
                     std::string* error) {
    for (const NamedText& named : options.fitted) {
        FitSetting setting{named.name, 0, 0};
        // The default bounds are filled first and kept when only NAME was given; given bounds
        // overwrite both ends, so "2:6" sets low 2 and high 6.
        default_fit_bounds(named.name, start, &setting.low, &setting.high);
        if (!named.text.empty()) {
            const std::size_t colon = named.text.find(':');
            if (!read_bound(named.text.substr(0, colon), &setting.low) ||
                !read_bound(named.text.substr(colon + 1), &setting.high)) {
                *error = "malformed bounds " + named.name + "=" + named.text + ": expected NAME=LOW:HIGH";
                return false;
            }
        }
        fitted->push_back(setting);
    }
    return true;
}

}  // namespace

// The steps run in order. The scenario is applied first (its scheme counts unless the command line
// named one), then NAME=VALUEs on top of it. Then the settings are snapshotted as the fit's start
// and the source of the default bounds.
int fit_command(const std::vector<std::string>& arguments) {
    FitOptions options;
    std::string error;
    // The scenario's series are kept so that the scenario written by -o names the same ones.
    bool series[kSeriesCount] = {true, true, true, true, true};  // the scenario's, written back with the fit
    if (!read_fit_options(arguments, &options, &error) ||
        !apply_scenario_option(options.scenario, options.scheme_given, &options.scheme, &error, nullptr, series) ||
        !apply_named_settings(named_settings(options.values), &error))
        return report_failure(error);
    ObservedData observed;
    std::vector<FitSetting> fitted;
    const Settings start = current_settings();
    if (!read_observed_file(options.observed, &observed, &error) || !fit_settings_of(options, start, &fitted, &error))
        return report_failure(error);
    FitResult result;
    if (!fit_observed(start, options.scheme, fitted, observed, &result, &error)) return report_failure(error);
    // With -o, the fitted values are applied to the program's settings first, so the written
    // scenario holds every setting as the fit left it and names the observed file.
    if (!options.output.empty()) {
        std::vector<std::string> storage;
        if (!apply_named_settings(fitted_setting_texts(result, &storage), &error) ||
            !write_scenario_file(options.output, options.scheme, &error, options.observed, series))
            return report_failure(error);
    }
    // The CSV reaches standard output only after any -o file was written. A failed write or flush
    // ends with status 2, and this command never returns 3.
    const std::string csv = fit_csv(result);
    if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0)
        return report_failure("cannot write the standard output");
    return 0;
}
