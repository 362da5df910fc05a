/*
 * Parses quorvane-run's arguments into RunOptions for a single run or SweepOptions for a sweep,
 * and holds the usage text. Each argument loop first offers the argument to read_common_option,
 * which takes -o, --scenario and one scheme name; only after that does the loop try its own
 * options and NAME=VALUE pairs. An option with a value consumes the next argument through
 * take_value, which advances the shared loop index. After the loop, check_values rejects repeated
 * names and any value that check_named_setting refuses, and a sweep also caps the product of its
 * range counts. apply_scenario_option and sweep_job run after parsing, to merge a scenario file
 * and to build the job.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <cmath>

#include "settings/scenario_file.h"
#include "settings/scheme.h"
#include "settings/series_set.h"
#include "sweep/sweep_grid.h"

const char kUsage[] =
    "usage: quorvane-run [none|one-time|intermittent] [--scenario FILE] [NAME=VALUE ...] [-o FILE] [--csv]\n"
    "                    [--summary] [--png FILE] [--size WxH] [--series S,E,I,R,B] [--shade]\n"
    "                    [--observed FILE] [--fit] [--log]\n"
    "       quorvane-run sweep [SCHEME] [--scenario FILE] NAME=FROM:TO:STEP ... [NAME=VALUE ...] [-j N]\n"
    "                    [--shard K/N] [-o FILE] [--png FILE [--size WxH] [--plot COLUMN,...]]\n"
    "\n"
    "Runs the model as the window does and writes the run's text, byte for byte the window's temp.dat\n"
    "(--csv: the CSV of Save data as), to standard output or FILE. Values are read and checked as the\n"
    "dialogs read them. A sweep runs every scenario of the grid of ranges (first NAME outermost) and\n"
    "writes one CSV row of outcomes per scenario.\n"
    "\n"
    "NAMEs: r0 latent infectious tmax E I R (main parameters), redct1 start1 stop1 .. redct5 start5 stop5\n"
    "(one-time), reduction on off (intermittent), xmin xmax ymin ymax (chart scale, for --png).\n"
    "  --scenario FILE  a scenario file's settings and scheme first; a SCHEME and NAME=VALUEs override it\n"
    "  -o FILE        write to FILE (replaced only when complete; a device or FIFO is written in place)\n"
    "  --csv          the run as CSV instead of temp.dat's text\n"
    "  --summary      the run's summary instead of its text: a header and one row, the sweep's columns;\n"
    "                 with --png, the summary box on the chart too\n"
    "  --png FILE     the chart as the window shows it, --size WxH pixels (default 1024x768); for a sweep\n"
    "                 of one or two ranges its parameter plot: lines of the --plot COLUMNs (default\n"
    "                 peak_I,final_R) against the range, or for two a heat map of the first COLUMN\n"
    "  --series SET   the series the chart shows, of S, E, I, R, B (daily infected), e.g. E,I,B\n"
    "  --shade        the intervention periods shaded on the chart\n"
    "  --observed FILE  observed data drawn on the --png chart (a scenario's `observed =` otherwise)\n"
    "  --fit          the axes fitted to the run first, as View / Fit to run\n"
    "  --log          the logarithmic y axis, as View / Logarithmic y axis\n"
    "  -j N           N worker threads (default: the number of cores); the output is the same for every N\n"
    "  --shard K/N    only the K-th of N contiguous slices of the grid; the header only for K = 1\n"
    "Errors: a message on standard error, exit status 2 and no output. Outputs holding numbers that are\n"
    "not finite (the step diverged): a warning on standard error and exit status 3.\n";

namespace {

// A whole text as an integer in [low, high].
bool read_integer(const std::string& text, long long low, long long high, long long* value) {
    // Only the whole text is accepted: a trailing character leaves stop short of end. from_chars
    // takes no leading '+', so +5 is refused. With high 16384, the text 16384 passes and 16385
    // fails the range check.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, *value);
    return error == std::errc() && stop == end && !text.empty() && *value >= low && *value <= high;
}

// A whole text as a finite number.
bool read_number(const std::string& text, double* value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // One leading '+' is skipped because from_chars does not accept it, so +0.5 reads the same as
    // 0.5.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, *value);
    // isfinite turns away inf and nan, which from_chars would otherwise parse.
    return error == std::errc() && stop == end && begin != end && std::isfinite(*value);
}

bool read_size(const std::string& text, int* width, int* height) {
    // The text is split at the first x, so 1024x768 gives 1024 and 768. An empty side, or a second
    // x as in 1024x768x2, makes one half fail read_integer.
    const std::size_t x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !read_integer(text.substr(0, x), 1, 16384, &w) ||
        !read_integer(text.substr(x + 1), 1, 16384, &h))
        return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// NAME=TEXT with a NAME of letters and digits.
bool split_named(const std::string& argument, NamedText* value) {
    // equals == 0 refuses =VALUE with no name. Everything after the first = is the text, so a=b=c
    // gives the name a and the text b=c.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    value->name = argument.substr(0, equals);
    value->text = argument.substr(equals + 1);
    return true;
}

// The option's value: the next argument, which must be there.
bool take_value(const std::vector<std::string>& arguments, std::size_t* i, std::string* value, std::string* error) {
    // *i points at the option itself, so running off the end means the option came last. On
    // success *i is advanced onto the value, and the caller's loop then moves past both.
    if (*i + 1 >= arguments.size()) {
        *error = arguments[*i] + " needs a value";
        return false;
    }
    *value = arguments[++*i];
    // An empty name would silently mean standard output, or no file at all.
    if (!value->empty()) return true;
    *error = arguments[*i - 1] + " needs a value, not an empty one";
    return false;
}

// --size WxH into the two.
bool take_size(const std::vector<std::string>& arguments, std::size_t* i, int* width, int* height, std::string* error) {
    // Width and height are written only when both halves parse; a failed parse leaves them as they
    // were.
    std::string size;
    if (!take_value(arguments, i, &size, error)) return false;
    if (read_size(size, width, height)) return true;
    *error = "malformed --size " + size + ": expected WxH, each from 1 to 16384";
    return false;
}

bool read_range(const NamedText& named, SweepRange* range, std::string* error) {
    // This is only called for text with a colon, so first is always found; the second and third
    // searches require exactly two colons. For example, r0=1:3:0.5 gives FROM 1, TO 3 and STEP
    // 0.5.
    const std::size_t first = named.text.find(':');
    const std::size_t second = named.text.find(':', first + 1);
    range->name = named.name;
    const std::string where = named.name + "=" + named.text;
    if (second == std::string::npos || named.text.find(':', second + 1) != std::string::npos) {
        *error = "malformed range " + where + ": expected NAME=FROM:TO:STEP";
        return false;
    }
    range->from_text = named.text.substr(0, first);
    range->to_text = named.text.substr(first + 1, second - first - 1);
    range->step_text = named.text.substr(second + 1);
    if (!read_number(range->from_text, &range->from) || !read_number(range->to_text, &range->to) ||
        !read_number(range->step_text, &range->step)) {
        *error = "malformed range " + where + ": FROM, TO and STEP must be finite numbers";
        return false;
    }
    // count_range judges the step's sign and size and the number of values, and each fault gets
    // its own message.
    switch (count_range(range)) {
        case RangeFault::Step:
            *error = "malformed range " + where + ": STEP must be nonzero and lead from FROM towards TO";
            return false;
        case RangeFault::TooMany: *error = "range " + where + " has more than 1000000000 values"; return false;
        case RangeFault::None: return true;
    }
    // Reached only for a RangeFault value that the switch does not list.
    return false;
}

bool read_shard(const std::string& text, SweepOptions* options) {
    const std::size_t slash = text.find('/');
    // N is read first so that it can serve as K's upper bound: 3/4 is accepted, while 5/4 and 0/4
    // fail. N itself is capped at kMaxScenarios.
    return slash != std::string::npos && read_integer(text.substr(slash + 1), 1, kMaxScenarios, &options->shards) &&
           read_integer(text.substr(0, slash), 1, options->shards, &options->shard);
}

enum class CommonOption { Other, Taken, Failed };

// -o FILE, --scenario FILE and the scheme's name, which a run and a sweep
// read alike.
CommonOption read_common_option(const std::vector<std::string>& arguments, std::size_t* i, CommonOptions* options,
                                std::string* error) {
    const std::string& argument = arguments[*i];
    // Both options take the next argument as a file name, and take_value refuses an empty one.
    if (argument == "-o" || argument == "--scenario") {
        std::string* value = argument == "-o" ? &options->output : &options->scenario;
        return take_value(arguments, i, value, error) ? CommonOption::Taken : CommonOption::Failed;
    }
    // Only the first scheme name counts. A later one returns Other, and since it has no =, the
    // callers report it as an unexpected argument.
    if (options->scheme_given || !scheme_named(argument, &options->scheme)) return CommonOption::Other;
    options->scheme_given = true;
    return CommonOption::Taken;
}

// Each value one number as a whole, each name once: a name given twice
// would leave it unclear which value counts.
bool check_values(const std::vector<std::string>& names, const std::vector<NamedText>& values, std::string* error) {
    // Every name is compared with each later one. For a sweep the names include the ranges' names,
    // so r0=1:3:1 together with r0=2 is refused too.
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b)
            if (names[a] == names[b]) {
                *error = names[a] + " is given more than once";
                return false;
            }
    // Only the fixed values are checked as settings here; range names take part in the duplicate
    // check alone.
    for (const NamedText& value : values)
        if (!check_named_setting({value.name, value.text}, error)) return false;
    return true;
}

std::vector<std::string> names_of(const std::vector<NamedText>& values) {
    std::vector<std::string> names;
    for (const NamedText& value : values) names.push_back(value.name);
    return names;
}

// Always returns false, so a caller can return its result directly.
bool unexpected(const std::string& argument, std::string* error) {
    *error = "unexpected argument '" + argument + "' (see --help)";
    return false;
}

}  // namespace

bool read_run_options(const std::vector<std::string>& arguments, RunOptions* options, std::string* error) {
    // The loop index is shared with read_common_option and take_value, which move it past the
    // values they consume.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const CommonOption common = read_common_option(arguments, &i, options, error);
        if (common == CommonOption::Failed) return false;
        if (common == CommonOption::Taken) continue;
        const std::string& argument = arguments[i];
        NamedText value;
        // A repeated flag simply sets it again; only named values are checked for repeats.
        if (argument == "--csv") {
            options->csv = true;
        } else if (argument == "--summary") {
            options->summary = true;
        } else if (argument == "--shade") {
            options->shade = true;
        } else if (argument == "--series") {
            std::string set;
            if (!take_value(arguments, &i, &set, error)) return false;
            // read_series_set writes options->series, and series_given records that the command
            // line chose the set.
            if (!read_series_set(set, options->series)) {
                *error = "malformed --series " + set + ": expected letters of S, E, I, R, B, e.g. E,I,B";
                return false;
            }
            options->series_given = true;
        } else if (argument == "--fit" || argument == "--log") {
            (argument == "--fit" ? options->fit : options->log) = true;
        } else if (argument == "--png") {
            if (!take_value(arguments, &i, &options->png, error)) return false;
        } else if (argument == "--observed") {
            if (!take_value(arguments, &i, &options->observed, error)) return false;
        } else if (argument == "--size") {
            if (!take_size(arguments, &i, &options->width, &options->height, error)) return false;
        } else if (argument[0] != '-' && split_named(argument, &value)) {
            options->values.push_back(value);
        } else {
            return unexpected(argument, error);
        }
    }
    // Values are checked only after every argument has been read, so an unknown option is reported
    // before any bad value.
    return check_values(names_of(options->values), options->values, error);
}

bool read_sweep_options(const std::vector<std::string>& arguments, SweepOptions* options, std::string* error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const CommonOption common = read_common_option(arguments, &i, options, error);
        if (common == CommonOption::Failed) return false;
        if (common == CommonOption::Taken) continue;
        const std::string& argument = arguments[i];
        NamedText value;
        std::string option;
        if (argument == "-j") {
            long long workers = 0;
            if (!take_value(arguments, &i, &option, error)) return false;
            // The number of workers is held to 1..1024; when -j is absent, the value already in
            // SweepOptions stays.
            if (!read_integer(option, 1, 1024, &workers)) {
                *error = "malformed -j " + option + ": expected a number of workers from 1 to 1024";
                return false;
            }
            options->workers = static_cast<int>(workers);
        } else if (argument == "--png") {
            if (!take_value(arguments, &i, &options->png, error)) return false;
        } else if (argument == "--size") {
            if (!take_size(arguments, &i, &options->width, &options->height, error)) return false;
        } else if (argument == "--plot") {
            if (!take_value(arguments, &i, &option, error)) return false;
            // --plot may be given more than once. Each value is kept whole, commas included, in
            // the order given.
            options->plot.push_back(option);
        } else if (argument == "--shard") {
            if (!take_value(arguments, &i, &option, error)) return false;
            if (!read_shard(option, options)) {
                *error = "malformed --shard " + option + ": expected K/N with 1 <= K <= N";
                return false;
            }
        } else if (argument[0] != '-' && split_named(argument, &value)) {
            // Without a colon the argument is a fixed value; with one it must be a full
            // FROM:TO:STEP range.
            if (value.text.find(':') == std::string::npos) {
                options->values.push_back(value);
                continue;
            }
            SweepRange range;
            if (!read_range(value, &range, error)) return false;
            options->ranges.push_back(range);
        } else {
            return unexpected(argument, error);
        }
    }
    // Range names come first and fixed names after them, so a name given both as a range and as a
    // fixed value is caught as well.
    std::vector<std::string> names;
    for (const SweepRange& range : options->ranges) names.push_back(range.name);
    for (const NamedText& value : options->values) names.push_back(value.name);
    if (!check_values(names, options->values, error)) return false;
    // The product is formed in long double so it cannot overflow before the cap: three ranges of
    // 100000 values each give 1e15, which is refused. With no ranges the grid holds one scenario.
    long double scenarios = 1;
    for (const SweepRange& range : options->ranges) scenarios *= range.count;
    if (scenarios > kMaxScenarios) {
        *error = "the grid has more than 1000000000 scenarios";
        return false;
    }
    options->scenarios = static_cast<long long>(scenarios);
    return true;
}

bool apply_scenario_option(const std::string& scenario, bool scheme_given, InterventionMode* scheme, std::string* error,
                           std::string* observed, bool* series) {
    // An empty name means no --scenario was given, since take_value refuses an empty one.
    if (scenario.empty()) return true;
    // The file works on a copy that starts from the current scheme, so a scheme named on the
    // command line still wins.
    InterventionMode file_scheme = *scheme;
    std::string named;
    if (!apply_scenario_file(scenario, &file_scheme, error, &named, series)) return false;
    // observed is replaced only when the caller passes it and the file names a file.
    if (observed && !named.empty()) *observed = named;
    if (!scheme_given) *scheme = file_scheme;
    return true;
}

SweepJob sweep_job(const SweepOptions& options, const Settings& start) {
    // Bundles the starting settings and the parsed sweep, including the shard and the scenario
    // count, into one job.
    return {start,           options.scheme, options.values, options.ranges,
            options.workers, options.shard,  options.shards, options.scenarios};
}

int read_common_argument(const std::vector<std::string>& arguments, std::size_t* i, CommonOptions* options,
                         std::string* error) {
    const CommonOption common = read_common_option(arguments, i, options, error);
    // Returns 1 when the argument and any value were taken, -1 when the error is already in
    // *error, and 0 when the caller should try its own options.
    return common == CommonOption::Taken ? 1 : common == CommonOption::Failed ? -1 : 0;
}
