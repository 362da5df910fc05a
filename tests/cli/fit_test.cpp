// quorvane-run fit: its CSV, the fitted scenario that reads back to the
// fitted run, and refusals as one line with status 2 and no file.
#include <QDir>
#include <fstream>
#include <sstream>

#include "dialog_test_support.h"
#include "program.h"

namespace {

// Every test works in the process's current folder, and SetUp writes cases.csv there, so each test
// can name it by its bare file name and the program, run in that folder, finds it.
class FitCommand : public DialogTest {
protected:
    std::string directory() const { return QDir::currentPath().toStdString(); }
    void SetUp() override {
        DialogTest::SetUp();
        // Daily cases of a run with r0 2.2, counted in a town of 20,000.
        std::ofstream(directory() + "/cases.csv")
            << "# population = 20000\nday,daily\n0,0\n10,9\n20,40\n30,160\n40,420\n50,640\n60,520\n70,260\n"
               "80,105\n90,36\n100,11\n";
    }
};

// Splits on commas with std::getline and does no quoting: "r0,2.1,0.1,1.9,2.3" gives five fields,
// a trailing comma adds no empty last field, and an empty line gives no fields.
std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    return fields;
}

// One fit of r0 and infectious against cases.csv, with latent held at 3, is checked first in its
// printed CSV and then in the scenario file it writes.
TEST_F(FitCommand, PrintsTheCsvAndWritesAScenarioOfTheFittedRun) {
    const ProgramResult result =
        run_quorvane(directory(), {"fit", "cases.csv", "r0=1:5", "infectious", "latent=3", "-o", "fitted.scenario"});
    // The status is asserted first because the later getline calls and indexes assume the CSV was
    // printed; on a refusal the message in err is shown.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Stdout is read as four lines in order: the header, one line per fitted setting in the order
    // they were named on the command line (r0, then infectious), and a summary line.
    std::stringstream lines(result.out);
    std::string header, r0_line, infectious_line, summary;
    std::getline(lines, header);
    std::getline(lines, r0_line);
    std::getline(lines, infectious_line);
    std::getline(lines, summary);
    EXPECT_EQ(header, "name,value,std_error,low_95,high_95");
    const std::vector<std::string> r0 = csv_fields(r0_line), infectious = csv_fields(infectious_line);
    // Asserting five fields makes the indexes 1 to 4 below safe; they follow the header: value,
    // std_error, low_95, high_95.
    ASSERT_EQ(r0.size(), 5u);
    ASSERT_EQ(infectious.size(), 5u);
    EXPECT_EQ(r0[0], "r0");
    EXPECT_EQ(infectious[0], "infectious");
    // The 95% bounds must strictly bracket the estimate: low_95 below the value, high_95 above it.
    EXPECT_LT(std::stod(r0[3]), std::stod(r0[1]));
    EXPECT_GT(std::stod(r0[4]), std::stod(r0[1]));
    // rfind(prefix, 0) == 0 is a starts-with test; the summary must begin with the rmse and also
    // report a runs count.
    EXPECT_EQ(summary.rfind("# rmse=", 0), 0u) << summary;
    EXPECT_NE(summary.find(" runs="), std::string::npos);

    // The scenario reads back to the run of the fitted values typed in.
    const ProgramResult from_scenario = run_quorvane(directory(), {"--scenario", "fitted.scenario"});
    // The fitted values are typed exactly as the CSV printed them, so equal output means the
    // scenario stores those same digits; the find for "r0 = " below checks that directly.
    const ProgramResult typed = run_quorvane(directory(), {"r0=" + r0[1], "infectious=" + infectious[1], "latent=3"});
    EXPECT_EQ(from_scenario.status, 0) << from_scenario.err;
    EXPECT_EQ(from_scenario.out, typed.out);
    const std::string scenario = file_content(directory() + "/fitted.scenario");
    EXPECT_NE(scenario.find("r0 = " + r0[1] + "\n"), std::string::npos);
    // The scenario also records the observed file by the name it was given.
    EXPECT_NE(scenario.find("observed = cases.csv\n"), std::string::npos);
}

// The picture shows the crosses of --observed, or of the data a scenario
// names; faulty data refuse the picture.
TEST_F(FitCommand, PngDrawsTheObservedData) {
    // named.scenario points at the good data; bad.csv repeats day 0, which must be refused.
    std::ofstream(directory() + "/named.scenario") << "r0 = 2.2\nobserved = cases.csv\n";
    std::ofstream(directory() + "/bad.csv") << "day,daily\n0,1\n0,2\n";
    ASSERT_EQ(run_quorvane(directory(), {"r0=2.2", "--png", "plain.png", "-o", "run.txt"}).status, 0);
    ASSERT_EQ(
        run_quorvane(directory(), {"r0=2.2", "--png", "marked.png", "--observed", "cases.csv", "-o", "run.txt"}).status,
        0);
    ASSERT_EQ(run_quorvane(directory(), {"--scenario", "named.scenario", "--png", "named.png", "-o", "run.txt"}).status,
              0);
    const std::string plain = file_content(directory() + "/plain.png");
    const std::string marked = file_content(directory() + "/marked.png");
    EXPECT_NE(plain, marked);
    EXPECT_EQ(marked, file_content(directory() + "/named.png"));

    // Faulty observed data end with status 2, a message naming the file, line and earlier line,
    // and no picture file at all.
    const ProgramResult bad = run_quorvane(directory(), {"--png", "bad.png", "--observed", "bad.csv"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "quorvane-run: bad.csv, line 3: day 0 was given before, on line 2\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(directory() + "/bad.png")));
    // --observed without --png is refused with status 2 and nothing on stdout.
    const ProgramResult alone = run_quorvane(directory(), {"--observed", "cases.csv"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.out, "");
}

// Each refusal is matched by prefix. An empty message, as for latent=x, checks only the program's
// prefix, and the last case checks only the path, because the system's reason follows it.
TEST_F(FitCommand, EveryRefusalIsOneLineWithStatusTwoAndNoFile) {
    std::ofstream(directory() + "/bad.csv") << "day,daily\n0,1\n1,x\n";
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refusals[] = {
        {{"fit"}, "fit needs the observed data and at least one setting to fit"},
        {{"fit", "cases.csv"}, "fit needs the observed data and at least one setting to fit"},
        {{"fit", "missing.csv", "r0"}, "missing.csv: No such file or directory"},
        {{"fit", "bad.csv", "r0"}, "bad.csv, line 3: daily 'x' is no number"},
        {{"fit", "cases.csv", "r0=1:x"}, "malformed bounds r0=1:x: expected NAME=LOW:HIGH"},
        {{"fit", "cases.csv", "r0=3:1"}, "the bounds of r0 must be finite with the lower below the upper"},
        {{"fit", "cases.csv", "start1"}, "'start1' cannot be fitted with this scheme"},
        {{"fit", "cases.csv", "r0", "tmax=50"}, "observed day 100 lies beyond the run's 50 days (raise tmax)"},
        {{"fit", "cases.csv", "r0", "latent=x"}, ""},
        {{"fit", "cases.csv", "r0", "--frobnicate"}, "unexpected argument '--frobnicate'"},
        {{"fit", "cases.csv", "r0", "-o"}, "-o needs a value"},
        {{"fit", "cases.csv", "r0", "-o", "no-such-folder/fitted.scenario"}, "no-such-folder/fitted.scenario: "},
    };
    for (const auto& refusal : refusals) {
        std::vector<std::string> arguments = refusal.arguments;
        // Cases without their own -o get "-o out.scenario", so every case names a file that must
        // not appear. The cases testing a lone -o or an unwritable folder keep their own.
        if (std::find(arguments.begin(), arguments.end(), "-o") == arguments.end())
            arguments.insert(arguments.end(), {"-o", "out.scenario"});
        const ProgramResult result = run_quorvane(directory(), arguments);
        // arguments[1] labels the failing case in the output; for the bare "fit" case it is the
        // added -o.
        EXPECT_EQ(result.status, 2) << arguments[1];
        EXPECT_EQ(result.out, "");
        // Exactly one newline in stderr means the refusal is a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.rfind("quorvane-run: " + std::string(refusal.message), 0), 0u) << result.err;
        // No case succeeds, so out.scenario must never exist at any point in the loop.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(directory() + "/out.scenario")));
    }
}

}  // namespace
