// Scenario files: what is saved reads back to the very same settings, and a
// file with any fault changes nothing and says which line is wrong.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/scenario_file.h"
#include "settings/settings_by_name.h"
#include "tests/support/decimal_comma.h"

namespace {

// Test fixture that resets the shared globals model_parameters and chart_scale to their defaults
// before and after each test, so no test sees another's changes whatever the run order, and gives
// each test its own fresh temporary directory that is deleted afterwards.
class ScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable
        // string whose data() is passed in; the unique name keeps concurrent runs from sharing
        // files.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-scenario-XXXXXX").string();
        // An ASSERT in SetUp stops the test before any file is written to a directory that does
        // not exist.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        // remove_all also takes away the FIFO and the subfolders that some tests create.
        std::filesystem::remove_all(directory_);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
    }
    // The name may hold subfolders, as in "data/cases.csv" or "no/such/folder.scenario".
    std::string path(const char* name) const { return (directory_ / name).string(); }
    std::string write(const char* name, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned; binary mode keeps CR, CRLF and byte-order-mark
        // bytes exactly as given.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    std::filesystem::path directory_;
};

// Bit for bit, mode aside (the scheme travels apart).
bool same_settings(const Settings& a, const Settings& b) {
    // Copies are compared with the mode cleared on both, because the scheme comes back through its
    // own out-parameter and is checked on its own.
    ModelParameters pa = a.parameters, pb = b.parameters;
    pa.mode = pb.mode = NoIntervention;
    // memcmp compares raw bytes, so a value that is merely equal as a double but differs in its
    // bits, such as -0.0 against 0.0, counts as a difference.
    return std::memcmp(&pa, &pb, sizeof pa) == 0 && std::memcmp(&a.scale, &b.scale, sizeof a.scale) == 0;
}

// Reads the whole file, for use as a failure message or a search target.
std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ScenarioTest, SavedAndReopenedGivesBitIdenticalSettings) {
    struct Case {
        const char* name;
        InterventionMode scheme;
        std::vector<NamedSetting> settings;
    };
    // The cases cover every named setting at once, values near the limits of a double, tiny
    // values, and 0.1 + 0.2, whose exact double takes 17 significant digits; a writer that printed
    // fewer digits would not read back the same bits.
    const Case cases[] = {
        {"defaults", NoIntervention, {}},
        {"every field changed",
         Intermittent,
         {{"r0", "3.1"},      {"latent", "4.5"}, {"infectious", "6.25"}, {"tmax", "365.5"}, {"E", "12"},
          {"I", "7.5"},       {"R", "1000"},     {"redct1", "0.5"},      {"start1", "5"},   {"stop1", "30"},
          {"redct2", "0.25"}, {"start2", "40"},  {"stop2", "50"},        {"redct3", "0.1"}, {"start3", "60"},
          {"stop3", "61"},    {"redct4", "0.9"}, {"start4", "70"},       {"stop4", "80"},   {"redct5", "1"},
          {"start5", "90"},   {"stop5", "100"},  {"reduction", "0.45"},  {"on", "120"},     {"off", "30"},
          {"xmin", "-10"},    {"xmax", "400"},   {"ymin", "-5"},         {"ymax", "2500"}}},
        {"extreme but accepted",
         OneTime,
         {{"r0", "1e300"},
          {"tmax", "10000"},
          {"E", "150000"},
          {"I", "2e5"},
          {"ymax", "1.7976931348623157e308"},
          {"xmin", "-1e308"},
          {"start1", "-5"}}},
        {"1e-300", NoIntervention, {{"latent", "1e-300"}, {"redct2", "1e-300"}, {"ymin", "1e-300"}}},
        {"0.1 + 0.2", Intermittent, {{"r0", "0.30000000000000004"}, {"reduction", "0.30000000000000004"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case, since apply_named_settings changes the globals that the previous
        // case left behind.
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        std::string error;
        ASSERT_TRUE(apply_named_settings(c.settings, &error)) << error;
        // The snapshot is taken after applying, so the comparison is with what the settings
        // became, not with the texts that were typed.
        const Settings saved = current_settings();
        ASSERT_TRUE(write_scenario_file(path("a.scenario"), c.scheme, &error)) << error;

        // Reset again so that the settings compared afterwards can only have come from the file.
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // ShowTitle is none of the schemes in the cases, so the check below proves that the file
        // set the scheme.
        InterventionMode scheme = ShowTitle;
        ASSERT_TRUE(apply_scenario_file(path("a.scenario"), &scheme, &error)) << error;
        EXPECT_EQ(scheme, c.scheme);
        // On a mismatch the saved file's text is printed to show what was written.
        EXPECT_TRUE(same_settings(current_settings(), saved)) << read(path("a.scenario"));
    }
}

// Save, open, save gives the same file, and opening gives the saved settings
// (so the same run), from a fresh start and from another state: also for
// states the dialogs reach that their rules would not keep, such as slot 1
// stopping after a run shortened later.
TEST_F(ScenarioTest, SaveOpenSaveIsAFixedPoint) {
    using Typed = std::vector<std::vector<NamedSetting>>;  // dialogs confirmed one after the other
    // Each state is a series of dialogs confirmed in turn; some states are ones that a later
    // dialog leaves outside the rules an earlier one enforced, such as a run shortened after its
    // windows were set.
    const struct {
        const char* what;
        Typed typed;
    } states[] = {
        {"defaults", {}},
        {"tmax 10 after the windows", {{{"tmax", "10"}}}},
        {"windows then a shorter run", {{{"start1", "30"}, {"stop1", "20"}, {"start3", "150"}}, {{"tmax", "15"}}}},
        {"intermittent, then a shorter run", {{{"on", "50"}, {"stop1", "100"}}, {{"tmax", "60"}, {"E", "150000"}}}},
    };
    // The state before opening is either the defaults or a state in which tmax, on, slot 1 and
    // xmax all differ, so opening must replace these values rather than leave them as they were.
    const Typed others[] = {{}, {{{"tmax", "300"}, {"on", "5"}, {"start1", "200"}, {"stop1", "250"}, {"xmax", "9"}}}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        std::string error;
        for (const auto& dialog : state.typed) ASSERT_TRUE(apply_named_settings(dialog, &error)) << error;
        const Settings saved = current_settings();
        // The text is saved once; each reopening below must reproduce it character for character.
        const std::string text = scenario_text(Intermittent);
        for (const Typed& other : others) {
            model_parameters = kDefaultParameters;
            chart_scale = kDefaultChartScale;
            for (const auto& dialog : other) ASSERT_TRUE(apply_named_settings(dialog, &error)) << error;
            InterventionMode scheme = NoIntervention;
            // apply_scenario_text parses text in memory with the same rules as a file, so no file
            // is written here.
            ASSERT_TRUE(apply_scenario_text(text, &scheme, &error)) << error;
            EXPECT_EQ(scheme, Intermittent);
            EXPECT_TRUE(same_settings(current_settings(), saved));
            // Saving again after opening gives the same text, so a save and open cycle is a fixed
            // point.
            EXPECT_EQ(scenario_text(Intermittent), text);
        }
    }
}

TEST_F(ScenarioTest, SavesEverySettingByNameWithTheScheme) {
    // As a double this sum is 0.30000000000000004, which checks that the number is written with
    // enough digits to read back exactly.
    model_parameters.r0 = 0.1 + 0.2;
    const std::string text = scenario_text(OneTime);
    // rfind at position 0 is a starts-with test: the file opens with a comment line.
    EXPECT_EQ(text.rfind("# ", 0), 0u);
    // The leading and trailing newlines make each search match a whole line, not the tail of a
    // longer name; the scheme is written under its file name, "one-time".
    EXPECT_NE(text.find("\nscheme = one-time\n"), std::string::npos);
    EXPECT_NE(text.find("\nr0 = 0.30000000000000004\n"), std::string::npos);
    EXPECT_NE(text.find("\ntmax = 200\n"), std::string::npos);
    // Every name is written, including those still at their defaults, and not only the ones that
    // were changed.
    for (std::string_view name : setting_names())
        EXPECT_NE(text.find("\n" + std::string(name) + " = "), std::string::npos) << name;
}

// A subset is enough; comments, blank lines, spaces, CRLF and a byte-order
// mark are all fine.
TEST_F(ScenarioTest, ReadsASubsetWrittenByHand) {
    // The text starts with a byte-order mark, uses CRLF endings, has a blank line, a tab and
    // padding around "=", and ends without a newline.
    const std::string file =
        write("hand.scenario", "\xEF\xBB\xBF# from class\r\n\r\n  r0=3 \r\n\tscheme =  intermittent\r\nE = 5");
    InterventionMode scheme = NoIntervention;
    std::string error;
    ASSERT_TRUE(apply_scenario_file(file, &scheme, &error)) << error;
    EXPECT_EQ(scheme, Intermittent);
    EXPECT_EQ(model_parameters.r0, 3);
    EXPECT_EQ(model_parameters.initial_state.E, 5);
    // S(0) is not named in the file, yet it follows E: with E = 5 it becomes 99995.
    EXPECT_EQ(model_parameters.initial_state.S, 99995);
    // latent is not in the file, so it keeps its default of 2.4; a subset leaves every other
    // setting as it was.
    EXPECT_EQ(model_parameters.latent_period, 2.4);
}

// A scenario that sets the time span shows its whole run: x from 0 to T_max
// (whole days, as the run has them), y untouched. An x bound it names is
// kept, and without tmax the axis stays as it was.
TEST_F(ScenarioTest, ATimeSpanWithoutAnXRangeShowsTheWholeRun) {
    // Each expected scale is xmin, xmax, ymin, ymax. For example, tmax 120.7 gives x from 0 to 120
    // and keeps the ymax that was named; naming xmax 150 keeps the preset xmin of 20, so once an x
    // bound is named the whole-run range is not applied to either bound.
    const struct {
        const char* text;
        ChartScale expected;
    } cases[] = {
        {"scheme = intermittent\nr0 = 3\ntmax = 300\n", {0, 300, 0, 1000}},
        {"tmax = 120.7\nymax = 5000\n", {0, 120, 0, 5000}},
        {"tmax = 300\nxmax = 150\n", {20, 150, 0, 1000}},
        {"xmin = 10\ntmax = 300\n", {10, 200, 0, 1000}},
        {"r0 = 3\n", {20, 200, 0, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // xmin starts at 20 so that the cases can tell an xmin left alone from one reset to 0.
        chart_scale.xmin = 20;
        InterventionMode scheme = NoIntervention;
        std::string error;
        ASSERT_TRUE(apply_scenario_text(c.text, &scheme, &error)) << error;
        EXPECT_EQ(chart_scale.xmin, c.expected.xmin);
        EXPECT_EQ(chart_scale.xmax, c.expected.xmax);
        EXPECT_EQ(chart_scale.ymin, c.expected.ymin);
        EXPECT_EQ(chart_scale.ymax, c.expected.ymax);
    }
}

TEST_F(ScenarioTest, AFaultyFileChangesNothingAndNamesTheLine) {
    struct Case {
        std::string text;
        const char* message;  // after "<file>, "
    };
    // Line numbers start at 1 and count comment and blank lines. The name check runs before the
    // value check, and a value is quoted only up to a fixed length and then cut with "...", with
    // control bytes written as \x escapes.
    const Case cases[] = {
        {"r0 = 3\nlatent 4\n", "line 2: 'latent 4' is no 'name = value'"},
        {"# c\n= 4\n", "line 2: '= 4' is no 'name = value'"},
        {"r0 =\n", "line 1: 'r0 =' is no 'name = value'"},
        {"r0 = 3\n\nspeed = 4\n", "line 3: unknown setting 'speed'; the settings are:"},
        {"scheme = fast\n", "line 1: scheme 'fast' is none of none, one-time, intermittent"},
        {"r0 = 3\nE = -1\n", "line 2: E=-1 is refused"},
        {"r0 = 3\nxmin = 5\nstop2 = abc\n", "line 3: stop2=abc is refused"},
        // A value is one number as a whole, not the number it begins with.
        {"r0 = 2,5\n", "line 1: r0=2,5 is refused: not a number"},
        {"r0 = 1_0\n", "line 1: r0=1_0 is refused: not a number"},
        {"r0 = 0x10\n", "line 1: r0=0x10 is refused: not a number"},
        {"r0 = 3 = 4\n", "line 1: r0=3 = 4 is refused: not a number"},
        {"r0 = 3.\nE = .5e\n", "line 2: E=.5e is refused: not a number"},
        {"E = 1e999\n", "line 1: E=1e999 is refused: not a finite number"},
        {"r0 = 0.00000000000000000000000000000000000000000000000000000000000000001\n",
         "line 1: r0=0.000000000000000000000000000000... is refused: longer than the 63 characters a field holds"},
        // CR alone ends a line as LF and CRLF do.
        {"r0 = 3\rlatent 4\r", "line 2: 'latent 4' is no 'name = value'"},
        {"r0 = 3\r\nE = 5\rI = 2\nlatent 4\n", "line 4: 'latent 4' is no 'name = value'"},
        // A name given twice is refused, not left to the last.
        {"r0 = 3\r\nE = 5\r\nr0 = 4\r\n", "line 3: r0 is given twice, on lines 1 and 3"},
        {"scheme = none\n# again\nscheme = one-time\n", "line 3: scheme is given twice, on lines 1 and 3"},
        // The first faulty line is named, whatever kind its fault is.
        {"latent = 0\njunk\n", "line 1: latent=0 is refused: must be above 0"},
        {"r0 = 3\njunk\nlatent = 0\n", "line 2: 'junk' is no 'name = value'"},
        // A long line is quoted short, its control characters escaped.
        {"x" + std::string(300, 'y') + "\n", "line 1: 'xyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...' is no"},
        {"r0 = 3\x1b[2J\n", "line 1: r0=3\\x1B[2J is refused: not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = write("bad.scenario", c.text);
        // OneTime is the starting value, so the check below shows that a failed file sets no
        // scheme.
        InterventionMode scheme = OneTime;
        std::string error;
        EXPECT_FALSE(apply_scenario_file(file, &scheme, &error));
        // rfind at position 0 tests only the prefix, so a message may go on, as the
        // unknown-setting message does with its list of names.
        EXPECT_EQ(error.rfind(file + ", " + c.message, 0), 0u) << error;
        EXPECT_EQ(scheme, OneTime);
        const Settings now = current_settings();
        // Even the lines before the faulty one, such as "r0 = 3", leave no trace: the settings
        // must still equal the defaults that the fixture set.
        EXPECT_TRUE(same_settings(now, {kDefaultParameters, kDefaultChartScale}));
    }
}

// Binary garbage is no scenario: said in a few words, nothing of it quoted.
TEST_F(ScenarioTest, AFileThatIsNoTextSaysSo) {
    // The first string is built with an explicit length so it keeps its NUL and the bytes after
    // it, which a plain C-string constructor would drop.
    for (const std::string& text : {std::string("r0 = 3\n\0\x01\x02 = 4\n", 14), std::string("r0 = 3\n\xC3\x28 = 4\n"),
                                    std::string("E = \xED\xA0\x80\n"), std::string(4096, '\xFF')}) {
        const std::string file = write("binary.scenario", text);
        InterventionMode scheme = OneTime;
        std::string error;
        EXPECT_FALSE(apply_scenario_file(file, &scheme, &error));
        // The whole error is compared: no line number and none of the file's bytes appear in it.
        EXPECT_EQ(error, file + ": not a text file");
        EXPECT_TRUE(same_settings(current_settings(), {kDefaultParameters, kDefaultChartScale}));
    }
}

// A FIFO, a device or a folder is refused at once, never waited on.
TEST_F(ScenarioTest, OnlyRegularFilesAreRead) {
    // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it before
    // checking the file type would hang this test.
    ASSERT_EQ(mkfifo(path("fifo.scenario").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(path("folder.scenario").c_str(), 0700), 0);
    const struct {
        std::string path, reason;
    } cases[] = {
        {path("fifo.scenario"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {path("folder.scenario"), "it is a folder, not a file"},
    };
    for (const auto& c : cases) {
        InterventionMode scheme = OneTime;
        std::string error;
        EXPECT_FALSE(apply_scenario_file(c.path, &scheme, &error));
        // A folder gets its own reason, while the FIFO and the device share the other.
        EXPECT_EQ(error, c.path + ": " + c.reason);
    }
}

TEST_F(ScenarioTest, FilesThatCannotBeReadOrWrittenSaySo) {
    InterventionMode scheme = OneTime;
    std::string error;
    EXPECT_FALSE(apply_scenario_file(path("missing.scenario"), &scheme, &error));
    // The reason is the system's error text for a missing file, after the path.
    EXPECT_EQ(error, path("missing.scenario") + ": No such file or directory");
    // Only the failure is checked here; folders and their message are covered by the regular-file
    // test.
    EXPECT_FALSE(apply_scenario_file(directory_.string(), &scheme, &error));
    // Writing does not create the missing parent folders.
    EXPECT_FALSE(write_scenario_file(path("no/such/folder.scenario"), NoIntervention, &error));
    EXPECT_EQ(error, path("no/such/folder.scenario") + ": No such file or directory");
    // The failed write left no partial file behind and the failed reads created nothing.
    EXPECT_TRUE(std::filesystem::is_empty(directory_));
}

TEST_F(ScenarioTest, WrittenWithDecimalPointsInADecimalCommaLocale) {
    // r0 is set before the locale switch, which affects only how the value is written.
    model_parameters.r0 = 2.75;
    if (!use_decimal_comma_locale(directory_.string())) GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    std::string error;
    const bool written = write_scenario_file(path("de.scenario"), NoIntervention, &error);
    // The C locale is restored before the ASSERT below, so a failing assertion cannot leave later
    // tests in the comma locale.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(written) << error;
    // The file holds "2.75" even though the current locale writes numbers with a decimal comma.
    EXPECT_NE(read(path("de.scenario")).find("\nr0 = 2.75\n"), std::string::npos);
}

}  // namespace

namespace {

// The observed data's file is kept relative to the scenario's folder when it
// lies within it, and comes back as a path to open.
TEST_F(ScenarioTest, NamesTheObservedDataRelativeToItsFolder) {
    // Only the folder is made; the CSV file itself never has to exist, since only its name is
    // written and read.
    std::filesystem::create_directories(path("data"));
    const std::string inside = path("data/cases.csv");
    // The path is normalised so that the text written to the file can be compared with it exactly.
    const std::string outside = (std::filesystem::temp_directory_path() / "elsewhere.csv").lexically_normal().string();
    std::string error, observed;
    InterventionMode scheme = NoIntervention;
    // The fourth argument is the observed data file to name in the scenario.
    ASSERT_TRUE(write_scenario_file(path("near.scenario"), OneTime, &error, inside)) << error;
    ASSERT_TRUE(write_scenario_file(path("far.scenario"), OneTime, &error, outside)) << error;
    std::ifstream near(path("near.scenario")), far(path("far.scenario"));
    std::stringstream near_text, far_text;
    near_text << near.rdbuf();
    far_text << far.rdbuf();
    // A file inside the scenario's folder is written relative to that folder.
    EXPECT_NE(near_text.str().find("\nobserved = data/cases.csv\n"), std::string::npos) << near_text.str();
    EXPECT_NE(far_text.str().find("\nobserved = " + outside + "\n"), std::string::npos) << far_text.str();

    ASSERT_TRUE(apply_scenario_file(path("near.scenario"), &scheme, &error, &observed)) << error;
    // On reading, the relative name is joined back onto the scenario's folder; lexically_normal
    // makes the comparison ignore any "./" segments.
    EXPECT_EQ(std::filesystem::path(observed).lexically_normal(), std::filesystem::path(inside));
    ASSERT_TRUE(apply_scenario_file(path("far.scenario"), &scheme, &error, &observed)) << error;
    EXPECT_EQ(observed, outside);
    // Without the line, nothing is named; and the name changes no setting.
    ASSERT_TRUE(apply_scenario_text("r0 = 3\n", &scheme, &error, &observed)) << error;
    // observed held the far path before this call and is cleared when there is no observed line,
    // so a stale name is not carried over.
    EXPECT_EQ(observed, "");
    // An empty name writes no observed line.
    EXPECT_EQ(scenario_text(OneTime), scenario_text(OneTime, ""));
    // The observed line comes last, after every setting.
    EXPECT_EQ(scenario_text(OneTime, "x.csv"), scenario_text(OneTime) + "observed = x.csv\n");
}

}  // namespace
