// Runs at the edges: step counts outside 1 .. kMaxSteps, settings that
// overflow, and a temp.dat that cannot be opened or written.
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "model/run.h"
#include "model_fixture.h"
#include "tests/support/private_full_device.h"

namespace {

using RunLimitsTest = ModelTest;

// The value is exact in binary, so the != test in rows_hold is exact. Cells holding it show which
// rows a run left alone.
constexpr double kSentinel = -12345.5;

void fill_rows(int first, int last, double value) {
    for (int row = first; row <= last; ++row)
        for (double& cell : result_table.rows[row]) cell = value;
}

// With first greater than last, no row is checked and the result is true.
bool rows_hold(int first, int last, double value) {
    for (int row = first; row <= last; ++row)
        for (double cell : result_table.rows[row])
            if (cell != value) return false;
    return true;
}

class NoStepTest : public ModelTest, public testing::WithParamInterface<int> {};

TEST_P(NoStepTest, WritesHeaderAndRowZeroOnly) {
    // Rows 1 and 2 catch any stepping. Row 0 is expected to be overwritten.
    fill_rows(0, 2, kSentinel);
    model_parameters.step_count = GetParam();
    model_parameters.initial_state = {90000, 6000, 3000, 1000};
    ASSERT_EQ(run_simulation(NoIntervention), 0);

    const auto lines = read_lines("temp.dat");
    // Four lines: the 3 header lines and row 0.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "% No intervention.");
    EXPECT_EQ(lines[3], "    0      0.00     0      0.00  90000.00   6000.00   3000.00   1000.00");
    const double* row = result_table.rows[0];
    EXPECT_EQ(std::vector<double>(row, row + kResultColumns), (std::vector<double>{90000, 6000, 3000, 1000, 0}));
    EXPECT_TRUE(rows_hold(1, 2, kSentinel));
}

// A zero, a negative and the most negative count all run no steps.
INSTANTIATE_TEST_SUITE_P(StepCounts, NoStepTest, testing::Values(0, -1, INT_MIN));

TEST_F(RunLimitsTest, ShorterRunLeavesLaterRowsUntouched) {
    // Rows past 800, the end of the default run, should survive any run of 800 steps or fewer.
    fill_rows(801, 810, kSentinel);
    ASSERT_EQ(run_simulation(NoIntervention), 0);
    const ResultTable longer = result_table;

    model_parameters.step_count = 100;
    model_parameters.initial_state = {99000, 1000, 0, 0};
    ASSERT_EQ(run_simulation(NoIntervention), 0);
    EXPECT_NE(result_table.rows[100][0], longer.rows[100][0]);
    // 700 rows cover rows 101 to 800. The shorter run must leave the longer run's values there
    // byte for byte.
    EXPECT_EQ(std::memcmp(result_table.rows[101], longer.rows[101], sizeof(double) * kResultColumns * 700), 0);
    EXPECT_TRUE(rows_hold(801, 810, kSentinel));
}

// The table has a row for every step of the longest run; a larger step count
// runs the longest run and nothing lands past the table.
TEST_F(RunLimitsTest, LongestRunStoresEveryRowAndLargerCountsAreHeldToIt) {
    model_parameters.step_count = kMaxSteps;
    ASSERT_EQ(run_simulation(NoIntervention), 0);
    const std::string longest = read_file("temp.dat");
    const ResultTable table = result_table;
    const auto lines = read_lines("temp.dat");
    // The 3 header lines plus rows 0 to kMaxSteps.
    ASSERT_EQ(lines.size(), 4u + kMaxSteps);
    EXPECT_EQ(lines.back(), "40000  10000.00     0      0.00  10735.38      0.00      0.00  89264.62");
    const double* last = result_table.rows[kMaxSteps];
    EXPECT_NEAR(last[0] + last[1] + last[2] + last[3], 100000, 1e-6);

    // Counts above kMaxSteps, up to INT_MAX, must give the longest run's file and table bytes. So
    // the count is held to kMaxSteps and nothing is written past the table.
    for (int count : {kMaxSteps + 1, INT_MAX}) {
        model_parameters.step_count = count;
        ASSERT_EQ(run_simulation(NoIntervention), 0);
        EXPECT_EQ(read_file("temp.dat"), longest) << count;
        EXPECT_EQ(std::memcmp(&result_table, &table, sizeof table), 0) << count;
    }
}

struct NonFiniteCase {
    const char* name;
    void (*change)(ModelParameters&);
};

void PrintTo(const NonFiniteCase& c, std::ostream* out) { *out << c.name; }

class NonFiniteRunTest : public ModelTest, public testing::WithParamInterface<NonFiniteCase> {};

// Nothing guards the arithmetic: the run returns normally and every stored
// row carries the IEEE result, which the file shows as printf does.
TEST_P(NonFiniteRunTest, RunReturnsWithInfOrNanInEveryRow) {
    GetParam().change(model_parameters);
    ASSERT_EQ(run_simulation(OneTime), 0);
    // Each stored row holds at least one inf or NaN compartment.
    for (int row = 1; row <= 800; ++row) {
        const double* r = result_table.rows[row];
        ASSERT_FALSE(std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]) && std::isfinite(r[3]))
            << "row " << row;
    }
    const auto lines = read_lines("temp.dat");
    // Writing does not stop at the first non-finite value, so all 804 lines are still written.
    ASSERT_EQ(lines.size(), 804u);
    EXPECT_NE(lines.back().find("nan"), std::string::npos) << lines.back();
    // The plain fprintf reference checks that inf and nan are spelled as the C library spells
    // them.
    write_with_fprintf("printf.dat", OneTime);
    EXPECT_EQ(read_file("temp.dat"), read_file("printf.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NonFiniteRunTest,
    testing::Values(NonFiniteCase{"zero_latent_period", [](ModelParameters& p) { p.latent_period = 0; }},
                    NonFiniteCase{"zero_infectious_period", [](ModelParameters& p) { p.infectious_period = 0; }},
                    NonFiniteCase{"overflowing_transmission",
                                  [](ModelParameters& p) {
                                      // Products like 1e308 × 1e308 overflow to inf at once.
                                      p.r0 = 1e308;
                                      p.initial_state = {1e308, 1e308, 1e308, 0};
                                  }}),
    [](const testing::TestParamInfo<NonFiniteCase>& info) { return std::string(info.param.name); });

class FullDiskTest : public ModelTest, public testing::WithParamInterface<int> {};

// Whether the failure shows at the last block or in the middle of the run,
// the run reports it, and the table is still complete.
TEST_P(FullDiskTest, FailedWriteIsReported) {
    if (!private_full_device()) GTEST_SKIP() << "no private full device";
    model_parameters.step_count = GetParam();
    // A run to a normal file gives the table that the failing run must match.
    ASSERT_EQ(run_simulation(NoIntervention), 0);
    const ResultTable complete = result_table;

    // The sentinel rows prove that the failing run refills every row itself.
    fill_rows(1, GetParam(), kSentinel);
    std::filesystem::remove("temp.dat");
    // Linked to the full device, temp.dat opens but every write fails.
    std::filesystem::create_symlink(private_full_device(), "temp.dat");
    EXPECT_EQ(run_simulation(NoIntervention), 1);
    // A write failure does not cut the run short: all steps are still stored.
    EXPECT_EQ(std::memcmp(&result_table, &complete, sizeof complete), 0);
}

// The step counts range from a three-step run to the longest run, so the failure shows at
// different points of the output.
INSTANTIATE_TEST_SUITE_P(StepCounts, FullDiskTest, testing::Values(3, 800, kMaxSteps));

struct UnopenableCase {
    const char* name;
    void (*make)();  // puts something at temp.dat that fopen cannot open for writing
};

void PrintTo(const UnopenableCase& c, std::ostream* out) { *out << c.name; }

class UnopenableFileTest : public ModelTest, public testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableFileTest, RunStopsBeforeTheFirstStep) {
    GetParam().make();
    // symlink_status does not follow the link, so the check sees the obstacle itself.
    const auto before = std::filesystem::symlink_status("temp.dat").type();
    fill_rows(0, 801, kSentinel);
    // beta is set to the sentinel so the test can see that no step ever sets it.
    rate_set = {0, kSentinel, 0, 0};
    // With r0 = 3, beta0 = 3 × (1 / 2.4) / 100000 = 1.25e-5. This shows the rates are derived
    // before the open fails.
    model_parameters.r0 = 3;

    EXPECT_EQ(run_simulation(Intermittent), 1);
    EXPECT_EQ(rate_set.beta, kSentinel);
    EXPECT_DOUBLE_EQ(rate_set.beta0, 1.25e-5);
    // Row 0 already holds the start state, S of 99999 and 0 in the fifth column, while rows 1 to
    // 801 keep the sentinel.
    EXPECT_EQ(result_table.rows[0][0], 99999.0);
    EXPECT_EQ(result_table.rows[0][4], 0.0);
    EXPECT_TRUE(rows_hold(1, 801, kSentinel));
    // A failed open must neither remove nor replace the folder or the link.
    EXPECT_EQ(std::filesystem::symlink_status("temp.dat").type(), before);
    if (std::filesystem::is_directory("temp.dat")) {
        EXPECT_EQ(read_file("temp.dat/kept"), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnopenableFileTest,
    testing::Values(UnopenableCase{"directory",
                                   [] {
                                       std::filesystem::create_directory("temp.dat");
                                       // The file inside the folder lets the test check that the
                                       // run did not clear it.
                                       std::FILE* f = std::fopen("temp.dat/kept", "w");
                                       std::fputs("old", f);
                                       std::fclose(f);
                                   }},
                    UnopenableCase{"link_into_missing_directory",
                                   [] { std::filesystem::create_symlink("missing/temp.dat", "temp.dat"); }}),
    [](const testing::TestParamInfo<UnopenableCase>& info) { return std::string(info.param.name); });

}  // namespace
