// The command lines of quorvane-run, read into plain records. Reading checks
// the form only; whether a value is one the dialogs take is decided when the
// settings are applied.
#pragma once

#include <string>
#include <vector>

#include "settings/settings_by_name.h"
#include "model/parameters.h"
#include "sweep/sweep_job.h"

// What a run and a sweep both take.
struct CommonOptions {
    InterventionMode scheme = NoIntervention;
    bool scheme_given = false;  // on the command line, before any scenario's
    std::string scenario;       // --scenario: applied before the NAME=VALUEs
    std::vector<NamedText> values;
    std::string output;  // empty: standard output
};

struct RunOptions : CommonOptions {
    bool csv = false;
    std::string png;       // empty: no picture
    bool summary = false;  // the summary's CSV instead of the run's text; the box on the picture
    bool shade = false;    // intervention periods shaded on the picture
    bool series_given = false;
    bool series[5] = {true, true, true, true, true};  // S, E, I, R, B shown on the picture
    std::string observed;                             // --observed FILE: drawn on the picture
    int width = 1024;
    int height = 768;
    bool fit = false;  // --fit: the axes fitted to the run, as View / Fit to run
    bool log = false;  // --log: the logarithmic y axis
};

struct SweepOptions : CommonOptions {
    std::vector<SweepRange> ranges;
    int workers = 0;  // 0: one per core
    long long shard = 1, shards = 1;
    long long scenarios = 1;  // the whole grid's
    std::string png;          // empty: no parameter plot
    int width = 1024;
    int height = 768;
    std::vector<std::string> plot;  // --plot's column names, as given
};

// The sweep the options ask for, as the sweep engine takes it, starting from
// the given settings.
SweepJob sweep_job(const SweepOptions& options, const Settings& start);

// Each reads the arguments after the program's name (and after "sweep"); false
// with a one-line message naming the culprit.
bool read_run_options(const std::vector<std::string>& arguments, RunOptions* options, std::string* error);
bool read_sweep_options(const std::vector<std::string>& arguments, SweepOptions* options, std::string* error);

// Applies --scenario FILE, if given, to the program's settings; its scheme
// counts unless the command line names one. False with the file's message.
// *observed, when given, becomes the observed file the scenario names, if any;
// series (five flags), when given, the set of series it names, if any.
bool apply_scenario_option(const std::string& scenario, bool scheme_given, InterventionMode* scheme, std::string* error,
                           std::string* observed = nullptr, bool* series = nullptr);

extern const char kUsage[];

// -o FILE, --scenario FILE or a scheme's name at arguments[*i], for other
// commands that take them: 1 when taken (*i past its value), 0 when the
// argument is none of them, -1 with a message when its value is missing.
int read_common_argument(const std::vector<std::string>& arguments, std::size_t* i, CommonOptions* options,
                         std::string* error);
