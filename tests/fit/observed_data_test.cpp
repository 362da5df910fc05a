// Reading observed data: what a user's file may look like, and every fault
// named by its line with nothing changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "fit/observed_data.h"
#include "tests/support/decimal_comma.h"

namespace {

// A failed read is reported but does not stop the test, and the data read so far is returned.
ObservedData read_ok(const std::string& text) {
    ObservedData data;
    std::string error;
    EXPECT_TRUE(read_observed_text(text, &data, &error)) << error;
    return data;
}

// The forms cover comma, semicolon, tab and runs of spaces as separators; any case in names;
// comment and blank lines; trailing notes; leading bytes before the header; CRLF and bare CR line
// ends; spaces after separators; a plus sign; and an exponent. Every form must give the same
// table.
TEST(ObservedData, ReadsEverySeparatorAndNamesInAnyCase) {
    for (const char* text :
         {"day,daily,I\n0,3,10\n7,12.5,20\n", "Day;DAILY;i\n0;3;10\n7;12.5;20\n",
          "day\tdaily\tI\n0\t3\t10\n7\t12.5\t20\n", "# cases\n  day  daily   I\n0 3 10\n\n7 12.5 20  # a note\n",
          "\xEF\xBB\xBF"
          "day, daily, I\r\n0, +3, 10\r\n7, 1.25e1, 20\r\n",
          "day,daily,I\r0,3,10\r7,12.5,20\r"}) {
        const ObservedData data = read_ok(text);
        ASSERT_EQ(data.days, (std::vector<double>{0, 7})) << text;
        EXPECT_TRUE(data.series[kObservedDaily].present);
        EXPECT_TRUE(data.series[2].present);
        EXPECT_FALSE(data.series[0].present);
        EXPECT_EQ(data.series[kObservedDaily].values, (std::vector<double>{3, 12.5}));
        EXPECT_EQ(data.series[2].values, (std::vector<double>{10, 20}));
    }
}

TEST(ObservedData, MissingCellsStayMissingAndASeriesNeverObservedIsLeftOut) {
    // An empty cell and a cell left off a short row both read as NaN. observation_count counts
    // only numbers: daily 4 and 5, and R 1, make 3.
    const ObservedData data = read_ok("day,daily,R,S\n0,,1,\n1.5,4\n3,5,,\n");
    EXPECT_TRUE(std::isnan(data.series[kObservedDaily].values[0]));
    EXPECT_EQ(data.series[kObservedDaily].values[1], 4);
    EXPECT_EQ(data.series[3].values[0], 1);
    EXPECT_TRUE(std::isnan(data.series[3].values[1]));
    EXPECT_FALSE(data.series[0].present);  // S: a column, but no value
    EXPECT_EQ(observation_count(data), 3);
}

TEST(ObservedData, DaysOutOfOrderAreSortedWithTheirValues) {
    // The rows come as days 14, 0, 7.5 and are sorted to 0, 7.5, 14. Each row's cells move with
    // its day, so I's 9 ends at index 1 and daily's 30 at index 2.
    const ObservedData data = read_ok("day,daily,I\n14,30,\n0,1,2\n7.5,,9\n");
    EXPECT_EQ(data.days, (std::vector<double>{0, 7.5, 14}));
    EXPECT_EQ(data.series[2].values[1], 9);
    EXPECT_EQ(data.series[kObservedDaily].values[0], 1);
    EXPECT_EQ(data.series[kObservedDaily].values[2], 30);
    EXPECT_TRUE(std::isnan(data.series[kObservedDaily].values[1]));
}

TEST(ObservedData, PopulationScalesCountsToPerHundredThousand) {
    const ObservedData data = read_ok("# population = 25000\nday,daily,R\n0,3,0\n10,7,1.5\n");
    EXPECT_EQ(data.population, 25000);
    // Counts are scaled per hundred thousand. With 25000 persons the factor is 4, so 3 becomes 12,
    // 7 becomes 28, and R's 1.5 becomes 6.
    EXPECT_EQ(data.series[kObservedDaily].values, (std::vector<double>{12, 28}));
    EXPECT_EQ(data.series[3].values[1], 6);
    // An ordinary comment mentioning the population is no population line.
    EXPECT_EQ(read_ok("# population of the town unknown\nday,I\n0,5\n").series[2].values[0], 5);
}

// A text that must be refused, and the start of the error it must give.
struct Fault {
    const char* text;
    const char* message;
};

// Lines are counted from 1, and comment and blank lines count too. A repeated day names the line
// it first appeared on even when another day comes between them. NaN and an out-of-range 1e400 are
// refused as numbers.
const Fault kFaults[] = {
    {"", "no header row"},
    {"# only a comment\n\n", "no header row"},
    {"day,daily\n", "no observations below the header row"},
    {"day,daily\n0,\n3,\n", "no observed value"},
    {"day,cases\n0,1\n", "line 1: column 'cases' is none of day, daily, S, E, I, R"},
    {"daily,I\n0,1\n", "line 1: the header row must name a day column"},
    {"day\n0\n", "line 1: the header row must name a day column"},
    {"day,I,i\n0,1,2\n", "line 1: column 'i' is named twice"},
    {"day,daily\n0,1\n1,x\n", "line 3: daily 'x' is no number"},
    {"day;daily\n0;1\n1;2,5\n", "line 3: daily '2,5' is no number (the decimal point is '.')"},
    {"day,daily\n0,1\n1,-2\n", "line 3: daily -2 is negative"},
    {"day,daily\n-1,1\n", "line 2: day -1 is negative"},
    {"day,daily\n,1\n", "line 2: the day is missing"},
    {"day,daily\n0,1,2\n", "line 2: 3 cells where the header names 2"},
    {"day daily I\n0 1\n", "line 2: 2 cells where the header names 3"},
    {"day,daily\n0,nan\n", "line 2: daily 'nan' is no number"},
    {"day,daily\n0,1e400\n", "line 2: daily '1e400' is no number"},
    {"day,daily\n0,1\n\n0,2\n", "line 4: day 0 was given before, on line 2"},
    {"day,daily\n5,1\n2.5,2\n5,3\n", "line 4: day 5 was given before, on line 2"},
    {"# population = 0\nday,daily\n0,1\n", "line 1: population '0' is no number of persons of at least 1"},
    {"# population = lots\nday,daily\n0,1\n", "line 1: population 'lots'"},
    {"# population = 1000\n# population = 2000\nday,daily\n0,1\n", "line 2: the population is given twice"},
};

TEST(ObservedData, AFaultNamesItsLineAndChangesNothing) {
    // The data already hold day 1 with I = 2, so any change made by a failed read would show.
    ObservedData data = read_ok("day,I\n1,2\n");
    for (const Fault& fault : kFaults) {
        std::string error;
        EXPECT_FALSE(read_observed_text(fault.text, &data, &error)) << fault.text;
        EXPECT_EQ(error.substr(0, std::string(fault.message).size()), fault.message) << fault.text;
        EXPECT_EQ(data.days, std::vector<double>{1});
        EXPECT_EQ(data.series[2].values, std::vector<double>{2});
    }
}

TEST(ObservedData, FilesAreNamedInMessagesAndAnOversizedOneIsRefused) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "quorvane-observed-test";
    std::filesystem::create_directories(directory);
    const std::string good = (directory / "cases.csv").string(), bad = (directory / "bad.csv").string(),
                      large = (directory / "large.csv").string();
    std::ofstream(good) << "day,daily\n0,1\n";
    std::ofstream(bad) << "day,daily\n0,1\n1,oops\n";
    {
        std::ofstream out(large);
        out << "day,daily\n";
        // Rows are added until the stream position passes kLargestObservedFile, so the file is
        // just over the limit.
        for (int day = 0; out.tellp() <= kLargestObservedFile; ++day) out << day << ",1\n";
    }
    ObservedData data;
    std::string error;
    ASSERT_TRUE(read_observed_file(good, &data, &error)) << error;
    // A successful read records its path in the data.
    EXPECT_EQ(data.path, good);
    EXPECT_FALSE(read_observed_file(bad, &data, &error));
    // Errors from a file begin with its path, and then the line when the fault has one.
    EXPECT_EQ(error, bad + ", line 3: daily 'oops' is no number");
    EXPECT_FALSE(read_observed_file(large, &data, &error));
    EXPECT_EQ(error, large + ": it is too large for observed data (over 4 MiB)");
    EXPECT_FALSE(read_observed_file((directory / "none.csv").string(), &data, &error));
    EXPECT_NE(error.find("none.csv: No such file"), std::string::npos) << error;
    // A FIFO would keep the reader waiting for a writer that never comes.
    const std::string fifo = (directory / "cases.fifo").string();
    // A FIFO exists on disk but is no regular file, and it must be refused before anything waits
    // on it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(read_observed_file(fifo, &data, &error));
    EXPECT_EQ(error, fifo + ": it is not a regular file");
    EXPECT_FALSE(read_observed_file(directory.string(), &data, &error));
    EXPECT_EQ(error, directory.string() + ": it is a folder, not a file");
    // None of the failed reads changed the data, so the path is still that of the last good read.
    EXPECT_EQ(data.path, good);
    // The folder is removed only when every assertion above passed.
    std::filesystem::remove_all(directory);
}

TEST(ObservedData, ADecimalCommaLocaleStillReadsThePoint) {
    if (!use_decimal_comma_locale(std::filesystem::temp_directory_path().string()))
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    ObservedData data;
    std::string error;
    // The text is read while the comma locale is active, with a point in the population, the day
    // and the value.
    const bool read = read_observed_text("# population = 2500.5\nday;daily\n0.5;1.25\n", &data, &error);
    // The C locale is restored before ASSERT_TRUE, which would otherwise return and leave the
    // comma locale for later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(data.days[0], 0.5);
    // A population need not be a whole number.
    EXPECT_EQ(data.population, 2500.5);
}

}  // namespace
