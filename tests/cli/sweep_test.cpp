// Sweeps: the same file for any number of workers, shards through GNU
// parallel that add up to the whole, and a small grid checked against the
// single runs it stands for.
#include <sys/resource.h>

#include <QDir>
#include <QStandardPaths>
#include <charconv>
#include <cmath>
#include <sstream>

#include "dialog_test_support.h"
#include "program.h"

namespace {

class Sweep : public DialogTest {
protected:
    std::string directory() const { return QDir::currentPath().toStdString(); }
};

// Three ranges over 2 x 3 x 100 scenarios: more than one worker's share.
const std::vector<std::string> kGrid = {"sweep",          "intermittent", "r0=2:2.5:0.5",
                                        "on=100:300:100", "off=1:100:1",  "tmax=150"};

TEST_F(Sweep, AnyNumberOfWorkersWritesTheSameFile) {
    std::vector<std::string> one = kGrid, two = kGrid;
    one.insert(one.end(), {"-j", "1", "-o", "one.csv"});
    two.insert(two.end(), {"-j", "2", "-o", "two.csv"});
    const ProgramResult first = run_quorvane(directory(), one);
    const ProgramResult second = run_quorvane(directory(), two);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(first.err + second.err, "");  // no progress line when standard error is no terminal
    const std::string whole = file_content(directory() + "/one.csv");
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 601);
    EXPECT_EQ(whole, file_content(directory() + "/two.csv"));
    EXPECT_EQ(run_quorvane(directory(), kGrid).out, whole);
}

TEST_F(Sweep, ShardsRunByGnuParallelAddUpToTheWholeSweep) {
    if (QStandardPaths::findExecutable("parallel").isEmpty()) GTEST_SKIP() << "GNU parallel is not installed";
    std::string grid;
    for (const std::string& argument : kGrid) grid += " " + argument;
    const ProgramResult whole = run_quorvane(directory(), kGrid);
    const ProgramResult shards =
        run_shell(directory(), "parallel -j2 -k %Q" + grid + " --shard {}/7 ::: 1 2 3 4 5 6 7");
    EXPECT_EQ(shards.status, 0) << shards.err;
    EXPECT_EQ(shards.out, whole.out);
}

// The outcomes of one run computed from its CSV, as a sweep row shows them.
std::string outcomes_of(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    double peak_i = -1, day_i = 0, peak_b = -1, day_b = 0, s = 0, r = 0, reduced = 0;
    while (std::getline(lines, line)) {
        double n[8];
        const char* at = line.data();
        for (double& value : n) at = std::from_chars(at, line.data() + line.size(), value).ptr + 1;
        if (n[6] > peak_i) peak_i = n[6], day_i = n[1];
        if (n[3] > peak_b) peak_b = n[3], day_b = n[1];
        s = n[4];
        r = n[7];
        if (n[2] != 0) reduced += 0.25;
    }
    std::ostringstream row;
    row.precision(17);
    for (double value : {peak_i, day_i, peak_b, day_b, s, r, reduced}) row << value << ',';
    return row.str();
}

std::string rounded_row(const std::string& row) {
    std::istringstream fields(row);
    std::ostringstream out;
    out.precision(17);
    for (std::string field; std::getline(fields, field, ',');) out << std::stod(field) << ',';
    return out.str();
}

TEST_F(Sweep, SmallGridMatchesItsSingleRuns) {
    const ProgramResult sweep =
        run_quorvane(directory(), {"sweep", "one-time", "r0=2:3:1", "start1=0:20:10", "stop1=45", "-j", "2"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    std::istringstream lines(sweep.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "r0,start1,peak_I,day_of_peak_I,peak_B,day_of_peak_B,final_S,final_R,days_reduced");
    int rows = 0;
    for (const char* r0 : {"2", "3"}) {
        for (const char* start : {"0", "10", "20"}) {
            ASSERT_TRUE(std::getline(lines, line));
            ++rows;
            const std::string prefix = std::string(r0) + "," + start + ",";
            ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
            const ProgramResult single = run_quorvane(
                directory(),
                {"one-time", std::string("r0=") + r0, std::string("start1=") + start, "stop1=45", "--csv"});
            ASSERT_EQ(single.status, 0);
            EXPECT_EQ(rounded_row(line.substr(prefix.size())), outcomes_of(single.out)) << line;
        }
    }
    EXPECT_EQ(rows, 6);
    EXPECT_FALSE(std::getline(lines, line));
}

// A range stops at the last value not beyond TO; a value that misses TO by
// the rounding of its decimal texts still counts as TO.
TEST_F(Sweep, RangesStopAtTheLastValueNotBeyondTo) {
    const struct {
        const char* range;
        const char* values;
    } cases[] = {
        {"r0=1:2.1:0.3", "1 1.3 1.6 1.9"}, {"r0=0.1:0.5:0.1", "0.1 0.2 0.3 0.4 0.5"}, {"r0=1:1.29:0.1", "1 1.1 1.2"},
        {"r0=3:2:-0.3", "3 2.7 2.4 2.1"},  {"r0=0.7:1:0.1", "0.7 0.8 0.9 1"},         {"r0=2:2:1", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        const ProgramResult result = run_quorvane(directory(), {"sweep", c.range, "tmax=10"});
        ASSERT_EQ(result.status, 0) << result.err;
        std::istringstream lines(result.out);
        std::string line, values;
        std::getline(lines, line);
        while (std::getline(lines, line)) values += (values.empty() ? "" : " ") + line.substr(0, line.find(','));
        EXPECT_EQ(values, c.values);
    }
}

// The progress line shows on a terminal's standard error, is cleared at the
// end, and stays away when the rows go to the same terminal.
TEST_F(Sweep, ProgressLineIsClearedAndKeptOutOfTheRows) {
    if (QStandardPaths::findExecutable("script").isEmpty()) GTEST_SKIP() << "script (util-linux) is not installed";
    const ProgramResult to_file =
        run_shell(directory(), "script -qec \"%Q sweep r0=1:2:0.001 tmax=100 -o rows.csv\" /dev/null");
    ASSERT_EQ(to_file.status, 0);
    EXPECT_NE(to_file.out.find("1001/1001 scenarios"), std::string::npos) << to_file.out;
    // Ends with the line blanked and the cursor back at its start.
    const std::size_t last = to_file.out.rfind('\r', to_file.out.size() - 2);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(to_file.out.back(), '\r');
    EXPECT_EQ(to_file.out.substr(last + 1, to_file.out.size() - last - 2).find_first_not_of(' '), std::string::npos);

    const ProgramResult to_terminal =
        run_shell(directory(), "script -qec \"%Q sweep r0=1:2:0.001 tmax=100\" /dev/null");
    ASSERT_EQ(to_terminal.status, 0);
    EXPECT_EQ(to_terminal.out.find("scenarios"), std::string::npos);
    EXPECT_EQ(to_terminal.out.find('\r'), to_terminal.out.find("\r\n"));  // only the terminal's line ends
}

// Workers beyond a few per core only cost memory, and a worker costs its
// run's rows, not the longest run's: -j 1024 stays small.
TEST_F(Sweep, ManyWorkersStaySmall) {
    // 262001 short runs: enough chunks of work for all 1024 workers.
    const ProgramResult result =
        run_quorvane(directory(), {"sweep", "r0=0:26.2:0.0001", "tmax=1", "-j", "1024", "-o", "rows.csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    rusage children = {};
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, 200 * 1024) << "kilobytes at most";  // 1024 zero-filled tables: 1.6 GB
}

}  // namespace
