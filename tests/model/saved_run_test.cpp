// A run written to a file of the user's: the same bytes as temp.dat, or CSV
// that reads back to the run's doubles; and files replaced only when whole.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"
#include "model_fixture.h"
#include "tests/support/decimal_comma.h"

namespace {

// Carries the mode and text format through replace_file's single void* context, so write_saved_run
// gets both from one pointer.
struct SavedRun {
    InterventionMode mode;
    RunText text;
};

// Callback for replace_file, where context must point to a SavedRun. start_run is called before
// write_run on each save, and write_run's result becomes the callback's success.
bool write_saved_run(std::FILE* file, void* context) {
    const SavedRun& run = *static_cast<const SavedRun*>(context);
    start_run();
    return write_run(run.mode, file, run.text);
}

// A failed replace shows its reason in the test output. The file is read back afterwards, so
// callers compare what reached the disk rather than what was meant to.
std::string save(const std::string& path, InterventionMode mode, RunText text) {
    SavedRun run{mode, text};
    std::string reason;
    EXPECT_TRUE(replace_file(path, write_saved_run, &run, &reason)) << reason;
    return read_file(path);
}

// getline yields no empty field after a final separator, so "a\nb\n" splits into two lines, not
// three.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

// from_chars ignores the locale and must consume the whole text. So "0,25" or a trailing character
// fails the expectation, and 0 is returned.
double parse_double(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

using SavedRunTest = ModelTest;

TEST_F(SavedRunTest, DataFileHasTheBytesOfTempDat) {
    struct Case {
        InterventionMode mode;
        int steps;
    };
    // The three modes at 800 steps, plus Intermittent at the longest run allowed.
    for (const Case c :
         {Case{NoIntervention, 800}, Case{OneTime, 800}, Case{Intermittent, 800}, Case{Intermittent, kMaxSteps}}) {
        model_parameters.step_count = c.steps;
        ASSERT_EQ(run_simulation(c.mode), 0);
        EXPECT_EQ(save("saved.dat", c.mode, RunText::TempDat), read_file("temp.dat"))
            << "mode " << c.mode << ", " << c.steps << " steps";
    }
}

// Every number of every row reads back to the very double of the run, and
// the flags and times are temp.dat's.
TEST_F(SavedRunTest, CsvReadsBackToTheRunExactly) {
    model_parameters.step_count = 1200;
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the run's numbers survive the CSV only if
    // it writes enough digits to round-trip.
    model_parameters.r0 = 0.1 + 0.2;
    ASSERT_EQ(run_simulation(Intermittent), 0);
    const auto dat = read_lines("temp.dat");
    const auto csv = split(save("run.CSV", Intermittent, RunText::Csv), '\n');

    // A header plus one row for each step from 0 to 1200 gives 1202 lines.
    ASSERT_EQ(csv.size(), 1200u + 2);
    EXPECT_EQ(csv[0], "i,t,on_flag,B,S,E,I,R");
    for (int row = 0; row <= 1200; ++row) {
        const auto fields = split(csv[row + 1], ',');
        ASSERT_EQ(fields.size(), 8u) << csv[row + 1];
        EXPECT_EQ(std::stoi(fields[0]), row);
        EXPECT_EQ(parse_double(fields[1]), row * 0.25);
        // temp.dat's line for a row sits three lines further down than the row's index.
        EXPECT_EQ(std::stoi(fields[2]), on_flag_of(dat[row + 3]));
        const double* values = result_table.rows[row];
        EXPECT_EQ(parse_double(fields[3]), values[4]);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(parse_double(fields[4 + j]), values[j]) << "row " << row;
    }
}

TEST_F(SavedRunTest, CsvKeepsThePointInADecimalCommaLocale) {
    if (!use_decimal_comma_locale(std::filesystem::current_path().string()))
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    const std::string csv = save("run.csv", NoIntervention, RunText::Csv);
    // Puts the C locale back so later tests in the process do not run under the decimal comma.
    std::setlocale(LC_ALL, "C");
    // The step-1 row must read 0.25 with a point, whatever the locale.
    EXPECT_NE(csv.find("\n1,0.25,0,"), std::string::npos);
    EXPECT_EQ(csv.find(";"), std::string::npos);
}

// Leaves bytes in the file and then reports failure, so replace_file must throw away the partial
// output.
bool write_half_then_fail(std::FILE* file, void*) {
    std::fputs("partial", file);
    return false;
}

bool write_hello(std::FILE* file, void*) { return std::fputs("hello\n", file) >= 0; }

TEST_F(SavedRunTest, FailedWritesLeaveNoFileAndKeepTheOldOne) {
    std::string reason;
    std::filesystem::create_directory("locked");
    // 0500 takes away write permission, so no file can be created inside.
    chmod("locked", 0500);
    const bool writable_anyway = geteuid() == 0;  // root writes everywhere
    if (!writable_anyway) {
        EXPECT_FALSE(replace_file("locked/run.dat", write_hello, nullptr, &reason));
        EXPECT_EQ(reason, "Permission denied");
        // No leftover temporary file from the failed attempt.
        EXPECT_TRUE(std::filesystem::is_empty("locked"));
    }
    EXPECT_FALSE(replace_file("missing/run.dat", write_hello, nullptr, &reason));
    EXPECT_EQ(reason, "No such file or directory");

    ASSERT_TRUE(replace_file("kept.dat", write_hello, nullptr, &reason));
    EXPECT_FALSE(replace_file("kept.dat", write_half_then_fail, nullptr, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(read_file("kept.dat"), "hello\n");

    // A directory at the target path is refused and left standing.
    std::filesystem::create_directory("folder.dat");
    EXPECT_FALSE(replace_file("folder.dat", write_hello, nullptr, &reason));
    EXPECT_TRUE(std::filesystem::is_directory("folder.dat"));
    chmod("locked", 0700);

    std::vector<std::string> left;
    // Only these three entries may remain: no temporary files from any failed replace, and no
    // "missing" directory created.
    for (const auto& entry : std::filesystem::directory_iterator(".")) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.dat", "kept.dat", "locked"}));
}

}  // namespace
