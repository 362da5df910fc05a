// quorvane-run against the window program: the same values typed into the
// real dialogs and confirmed give a temp.dat equal to the command line's
// output, and every refusal is a one-line message with exit status 2.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "chart/chart.h"
#include "chart/view.h"
#include "dialog_test_support.h"
#include "settings/scenario_file.h"
#include "model/run.h"
#include "platform/qt/qt_dc.h"
#include "program.h"

namespace {

class CommandLine : public DialogTest {
protected:
    // Both the window runs and the program runs use the test's current directory, so temp.dat,
    // run.txt and the pictures are all compared in one place.
    std::string directory() const { return QDir::currentPath().toStdString(); }
    // The window's temp.dat after typing the values and running the scheme.
    std::string window_temp_dat(InterventionMode scheme, const std::vector<NamedSetting>& values) {
        // Parameters and chart scale go back to their defaults first, so values typed for an
        // earlier case do not carry into this one; the program also starts from the defaults on
        // each run.
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // A failed typing is recorded, but the run still goes ahead, so the output comparison is
        // still reported.
        EXPECT_TRUE(type_into_dialogs(values));
        // The scheme is set after the values are typed, just as the program takes its scheme
        // argument alongside the values.
        model_parameters.mode = scheme;
        EXPECT_EQ(run_simulation(scheme), 0);
        return file_content(temp_dat());
    }
};

// One run given two ways: scheme and values for the window, scheme_name and values as arguments
// for the program.
struct RunCase {
    InterventionMode scheme;
    // The null cases pair with NoIntervention, so they check that the program's default scheme is
    // the window's none.
    const char* scheme_name;  // null: left to the default
    std::vector<NamedSetting> values;
};

// Builds the arguments: the scheme name first, if there is one, then each value as name=text in
// the given order. For example, {OneTime, "one-time", {{"tmax", "120"}}} gives {"one-time",
// "tmax=120"}.
std::vector<std::string> arguments_of(const RunCase& c) {
    std::vector<std::string> arguments;
    if (c.scheme_name) arguments.push_back(c.scheme_name);
    for (const NamedSetting& value : c.values)
        arguments.push_back(std::string(value.name) + "=" + std::string(value.text));
    return arguments;
}

// The cases include a stop1 below its start1, a fractional tmax and a chart limit (xmax). Every
// case must give status 0 and the same text on both sides.
const RunCase kRuns[] = {
    {NoIntervention, nullptr, {}},
    {NoIntervention,
     "none",
     {{"r0", "3"}, {"latent", "3.5"}, {"tmax", "200.9"}, {"E", "10"}, {"I", "20"}, {"R", "99990"}}},
    {NoIntervention, nullptr, {{"E", "150000"}, {"infectious", "4.125"}}},
    {OneTime, "one-time", {}},
    {OneTime, "one-time", {{"start1", "30"}, {"stop1", "20"}, {"start2", "25"}, {"stop2", "28"}, {"redct2", "0.5"}}},
    {OneTime, "one-time", {{"tmax", "120"}, {"redct1", "0.9"}, {"start4", "5"}, {"reduction", "0.1"}}},
    {Intermittent, "intermittent", {}},
    {Intermittent,
     "intermittent",
     {{"reduction", "0.5"}, {"on", "100"}, {"off", "200"}, {"start1", "70"}, {"stop1", "70"}}},
    {Intermittent, "intermittent", {{"tmax", "50"}, {"start1", "250"}, {"stop1", "300"}, {"xmax", "50"}}},
};

TEST_F(CommandLine, OutputEqualsTheWindowsTempDat) {
    for (const RunCase& c : kRuns) {
        const std::vector<std::string> arguments = arguments_of(c);
        SCOPED_TRACE(::testing::PrintToString(arguments));
        // The window's temp.dat is produced first and read into memory as the expected text.
        const std::string expected = window_temp_dat(c.scheme, c.values);
        // The removal lets the last check show that the program never writes temp.dat itself.
        std::filesystem::remove(temp_dat());
        // Without -o, the run's text goes to standard output, and standard error stays empty.
        const ProgramResult result = run_quorvane(directory(), arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, expected);

        // The same arguments plus -o must put the identical text into run.txt instead.
        std::vector<std::string> to_file = arguments;
        to_file.insert(to_file.end(), {"-o", "run.txt"});
        EXPECT_EQ(run_quorvane(directory(), to_file).status, 0);
        EXPECT_EQ(file_content(directory() + "/run.txt"), expected);
        EXPECT_FALSE(std::filesystem::exists(temp_dat()));
    }
}

// Reads the comma-separated numbers of one line. After each number it skips exactly one character,
// the separator. For "0,0.25,1" it reads 0, then 0.25, then 1. After the last number, at is past
// the end and the loop stops. An empty line gives no numbers. A field that does not parse records
// a failure and stores 0.
std::vector<double> csv_numbers(const std::string& line) {
    std::vector<double> numbers;
    for (const char* at = line.data(); at < line.data() + line.size();) {
        double value = 0;
        auto [end, error] = std::from_chars(at, line.data() + line.size(), value);
        EXPECT_EQ(error, std::errc()) << line;
        numbers.push_back(value);
        // If from_chars fails, end equals at, so this still moves forward by one character and the
        // loop cannot stall.
        at = end + 1;
    }
    return numbers;
}

// Every number of the CSV reads back to the double the run stored.
TEST_F(CommandLine, CsvReadsBackToTheRunsNumbers) {
    const std::vector<NamedSetting> values = {{"r0", "3.3"}, {"on", "120"}};
    // Only the window run's side effect is wanted here: it fills result_table, which the rows are
    // checked against.
    window_temp_dat(Intermittent, values);
    // Same scheme and values as the window run, with --csv choosing the CSV form.
    const ProgramResult result = run_quorvane(directory(), {"intermittent", "r0=3.3", "on=120", "--csv"});
    ASSERT_EQ(result.status, 0);
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "i,t,on_flag,B,S,E,I,R");
    int row = 0;
    for (; std::getline(lines, line); ++row) {
        const std::vector<double> n = csv_numbers(line);
        ASSERT_EQ(n.size(), 8u);
        // Columns 0 and 1 are the step index and its day, a quarter day apart. For example, row 4
        // is day 1.
        EXPECT_EQ(n[0], row);
        EXPECT_EQ(n[1], row * 0.25);
        // The stored row is the window's own row for the same step, so the checks below compare
        // exact doubles, not rounded text.
        const double* stored = result_table.rows[row];
        // The CSV puts B before S, E, I, R. The stored row keeps S, E, I, R in places 0 to 3 and B
        // in place 4.
        EXPECT_EQ(n[3], stored[4]) << line;
        for (int j = 0; j < 4; ++j) EXPECT_EQ(n[4 + j], stored[j]) << line;
    }
    // 801 rows means i runs from 0 to 800, so the last t is 800 × 0.25 = 200.
    EXPECT_EQ(row, 801);
}

// The picture is the window's view of the same run, pixel for pixel.
TEST_F(CommandLine, PngShowsTheChartAsTheWindowDoes) {
    // The window run leaves the model and chart state that render_view draws from below.
    window_temp_dat(OneTime, {{"redct1", "0.6"}, {"ymax", "3000"}});
    // -o sends the text to run.txt, so the run's text and the picture are written side by side.
    const ProgramResult result = run_quorvane(directory(), {"one-time", "redct1=0.6", "ymax=3000", "-o", "run.txt",
                                                            "--png", "chart.png", "--size", "640x480"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The expected picture is the window's view drawn through the Qt device context onto a white
    // 640x480 RGB32 image.
    QImage expected(640, 480, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    init_series_colours();
    HDC dc = qt_dc_create(&painter);
    render_view(dc, 0, 0, 640, 480);
    qt_dc_destroy(dc);
    // The painter is ended before the comparison, so all drawing has reached the image.
    painter.end();
    QImage picture(QString::fromStdString(directory() + "/chart.png"));
    ASSERT_EQ(picture.size(), expected.size());
    // The loaded PNG is converted to the same format, because QImage equality also requires
    // matching formats.
    EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == expected);
}

// --scenario gives the window's run after File / Open scenario with the same
// file; values and a scheme on the command line then count as typed after it.
TEST_F(CommandLine, ScenarioEqualsTheWindowsRunAfterOpeningIt) {
    const std::string scenario = directory() + "/class.scenario";
    // The file holds a comment line, a scheme and three values. The temporary stream is flushed
    // and closed at the end of this statement, before the program reads the file.
    std::ofstream(scenario) << "# class\nscheme = intermittent\nr0 = 3\non = 200\ntmax = 150.5\n";
    struct Case {
        std::vector<std::string> arguments;
        InterventionMode scheme;
        // Values the program gets after --scenario; the window types them after opening the file.
        std::vector<NamedSetting> typed_after;
    };
    const Case cases[] = {
        {{"--scenario", scenario}, Intermittent, {}},
        {{"--scenario", scenario, "r0=2.8", "off=20"}, Intermittent, {{"r0", "2.8"}, {"off", "20"}}},
        {{"none", "--scenario", scenario}, NoIntervention, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // apply_scenario_file replaces this with the file's scheme, intermittent here.
        InterventionMode scheme = NoIntervention;
        std::string error;
        ASSERT_TRUE(apply_scenario_file(scenario, &scheme, &error)) << error;
        EXPECT_TRUE(type_into_dialogs(c.typed_after));
        // An explicit "none" wins over the file's scheme even though it comes before --scenario,
        // so the window run is switched back to NoIntervention.
        if (c.scheme == NoIntervention) scheme = NoIntervention;
        model_parameters.mode = scheme;
        ASSERT_EQ(run_simulation(scheme), 0);
        const ProgramResult result = run_quorvane(directory(), c.arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, file_content(temp_dat()));
    }
    // The rewritten file has latent = 0 on its second line, so the refusal must name the file and
    // that line.
    std::ofstream(scenario) << "r0 = 3\nlatent = 0\n";
    const ProgramResult refused = run_quorvane(directory(), {"--scenario", scenario});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "quorvane-run: " + scenario + ", line 2: latent=0 is refused: must be above 0\n");
    EXPECT_EQ(refused.out, "");
}

// Each case lists the arguments and the message expected after the "quorvane-run: " prefix.
TEST_F(CommandLine, EveryRefusalIsOneLineWithStatusTwoAndNoFile) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"r0=-1"}, "r0=-1 is refused: must be at least 0"},
        {{"latent=0"}, "latent=0 is refused: must be above 0"},
        {{"one-time", "redct1=80"}, "redct1=80 is refused: must be 1 or less"},
        {{"sweep", "intermittent", "reduction=0.6:1.2:0.2"}, "reduction=1.2 is refused: must be 1 or less"},
        {{"E=nan"}, "E=nan is refused: not a finite number"},
        {{"tmax=abc"}, "tmax=abc is refused: not a number"},
        {{"one-time", "R=-3"}, "R=-3 is refused: must not be negative"},
        {{"beta=1"},
         "unknown setting 'beta'; the settings are: r0 latent infectious tmax E I R redct1 start1 stop1 "
         "redct2 start2 stop2 redct3 start3 stop3 redct4 start4 stop4 redct5 start5 stop5 reduction on "
         "off xmin xmax ymin ymax"},
        {{"--fast"}, "unexpected argument '--fast' (see --help)"},
        {{"none", "one-time"}, "unexpected argument 'one-time' (see --help)"},
        {{"r0"}, "unexpected argument 'r0' (see --help)"},
        {{"--png"}, "--png needs a value"},
        {{"--png", "c.png", "--size", "0x10"}, "malformed --size 0x10: expected WxH, each from 1 to 16384"},
        {{"--size", "800by600"}, "malformed --size 800by600: expected WxH, each from 1 to 16384"},
        {{"-o", "no/such/folder/run.txt"}, "cannot write no/such/folder/run.txt: No such file or directory"},
        {{"sweep", "r0=1:2:0"}, "malformed range r0=1:2:0: STEP must be nonzero and lead from FROM towards TO"},
        {{"sweep", "r0=2:1:0.5"}, "malformed range r0=2:1:0.5: STEP must be nonzero and lead from FROM towards TO"},
        {{"sweep", "r0=nan:2:1"}, "malformed range r0=nan:2:1: FROM, TO and STEP must be finite numbers"},
        {{"sweep", "r0=1:2"}, "malformed range r0=1:2: expected NAME=FROM:TO:STEP"},
        {{"sweep", "tmax=0:1e12:1"}, "range tmax=0:1e12:1 has more than 1000000000 values"},
        {{"sweep", "r0=0:99999:1", "E=0:99999:1"}, "the grid has more than 1000000000 scenarios"},
        {{"sweep", "latent=0:2:0.5"}, "latent=0.0 is refused: must be above 0"},
        {{"sweep", "r0=1:2:1", "r0=3"}, "r0 is given more than once"},
        {{"sweep", "r0=1:2:1", "--shard", "3/2"}, "malformed --shard 3/2: expected K/N with 1 <= K <= N"},
        {{"sweep", "r0=1:2:1", "-j", "0"}, "malformed -j 0: expected a number of workers from 1 to 1024"},
        // A value is one number as a whole; a name is given once.
        {{"r0=2,5"}, "r0=2,5 is refused: not a number"},
        {{"r0=1_0"}, "r0=1_0 is refused: not a number"},
        {{"r0=0x10"}, "r0=0x10 is refused: not a number"},
        {{"tmax=50 days"}, "tmax=50 days is refused: not a number"},
        {{"r0=2", "E=1", "r0=3"}, "r0 is given more than once"},
        {{"sweep", "r0=1:2:1", "E=1_0"}, "E=1_0 is refused: not a number"},
        // Control characters are shown, not sent to the terminal.
        {{"r0=\x1b]0;title\x07"}, "r0=\\x1B]0;title\\x07 is refused: not a number"},
        // An empty name is no file, nor standard output.
        {{"-o", ""}, "-o needs a value, not an empty one"},
        {{"--png", ""}, "--png needs a value, not an empty one"},
        // A FIFO is no scenario, and is not waited on.
        {{"--scenario", "/dev/zero"}, "/dev/zero: it is not a regular file"},
        // The run's text does not stay when the picture cannot be written.
        {{"-o", "run.txt", "--png", "/proc/x.png"}, "cannot write /proc/x.png: No such file or directory"},
        {{"--png", "no/such/folder/x.png"}, "cannot write no/such/folder/x.png: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Copied, because output arguments may be inserted below.
        std::vector<std::string> arguments = c.arguments;
        // The output named first, so that a refused run leaves no file at all.
        const auto at = arguments.begin() + (arguments.front() == "sweep" ? 1 : 0);
        // A starts-with test: cases whose message begins "cannot write" name their own output and
        // are left as they are. Every other case gets -o out.txt first, so the check below catches
        // an out.txt that a refused run leaves behind.
        if (c.message.rfind("cannot write", 0) != 0) arguments.insert(at, {"-o", "out.txt"});
        const ProgramResult result = run_quorvane(directory(), arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "quorvane-run: " + c.message + "\n");
        EXPECT_EQ(result.out, "");
        // Counts every file in the directory, hidden ones too, after each refusal; the count must
        // be zero.
        EXPECT_EQ(QDir(QString::fromStdString(directory())).entryList(QDir::Files | QDir::Hidden).size(), 0)
            << "a file was left behind";
    }
    // --help is not a refusal: it gives status 0 and output starting with the usage line.
    const ProgramResult help = run_quorvane(directory(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quorvane-run", 0), 0u);
}

}  // namespace

namespace {

// Same fixture as CommandLine, under its own name for the runs that leave the finite numbers.
class NotFinite : public CommandLine {};

// A run that leaves the numbers is written as the model computed it, with a
// warning naming the day and the likely cause, and exit status 3.
TEST_F(NotFinite, RunsAreWrittenWithAWarningAndStatusThree) {
    const struct {
        std::vector<std::string> arguments;
        std::string warning;
    } cases[] = {
        {{"r0=90"},
         "the run is not finite from day 8.5: R_0 of 90 over an infectious period of 2.4 days spreads too "
         "fast for the quarter-day step"},
        {{"latent=0.05"},
         "the run is not finite from day 2.25: a latent period of 0.05 days is too short for the "
         "quarter-day step"},
        {{"infectious=0.05", "r0=0.5"},
         "the run is not finite from day 2.5: an infectious period of 0.05 days is "
         "too short for the quarter-day step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        std::vector<std::string> arguments = c.arguments;
        // The CSV goes to run.csv so its text can be searched for nan below.
        arguments.insert(arguments.end(), {"--csv", "-o", "run.csv"});
        const ProgramResult result = run_quorvane(directory(), arguments);
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.err, "quorvane-run: warning: " + c.warning + "\n");
        const std::string text = file_content(directory() + "/run.csv");
        EXPECT_NE(text.find("nan"), std::string::npos);
        // The same run with its text on standard output also ends with status 3.
        EXPECT_EQ(run_quorvane(directory(), c.arguments).status, 3);
    }
    // A large but finite R_0 gives status 0 and no warning.
    const ProgramResult finite = run_quorvane(directory(), {"r0=20"});
    EXPECT_EQ(finite.status, 0);
    EXPECT_EQ(finite.err, "");

    // r0=70:100:10 gives 70, 80, 90 and 100, so 4 scenarios.
    const ProgramResult sweep = run_quorvane(directory(), {"sweep", "r0=70:100:10", "-o", "sweep.csv"});
    EXPECT_EQ(sweep.status, 3);
    EXPECT_EQ(sweep.err, "quorvane-run: warning: 2 of 4 scenarios are not finite: their rows hold nan or inf\n");
    const std::string rows = file_content(directory() + "/sweep.csv");
    // One header line plus 4 rows means the rows that are not finite are written too.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 5);
}

// Standard error holds only the program's own lines: nothing of Qt's, even
// without XDG_RUNTIME_DIR.
TEST_F(CommandLine, PicturesAddNothingToStandardError) {
    // %Q stands for the program's path; env -u runs it with XDG_RUNTIME_DIR removed from the
    // environment.
    const ProgramResult result = run_shell(directory(), "env -u XDG_RUNTIME_DIR %Q --png c.png --size 200x150");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Bytes 1 to 3 of the PNG signature spell PNG, so this checks that a real PNG was written.
    EXPECT_EQ(file_content(directory() + "/c.png").substr(1, 3), "PNG");
}

// Nothing reaches standard output before the last check has passed.
TEST_F(CommandLine, AFailedPictureLeavesStandardOutputEmpty) {
    // No -o is given, so the text would go to standard output; the failed picture must keep even
    // that empty.
    const ProgramResult result = run_quorvane(directory(), {"tmax=10", "--png", "/proc/x.png"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
}

}  // namespace
