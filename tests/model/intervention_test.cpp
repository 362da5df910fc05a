// Which intervention governs each step, as temp.dat shows it in on_flag.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "model/run.h"
#include "model_fixture.h"

namespace {

// on_flag of rows 0 .. step_count of the run just made.
std::vector<int> flags_of_run() {
    std::vector<int> flags;
    const auto lines = read_lines("temp.dat");
    for (std::size_t i = 3; i < lines.size(); ++i) flags.push_back(on_flag_of(lines[i]));
    return flags;
}

// The first row at or after `from` whose flag is not `flag`, or flags.size().
std::size_t end_of_flag(const std::vector<int>& flags, std::size_t from, int flag) {
    while (from < flags.size() && flags[from] == flag) ++from;
    return from;
}

using InterventionTest = ModelTest;

TEST_F(InterventionTest, DefaultOneTimeRunIsGovernedBySlotOneFromDay10To70) {
    ASSERT_EQ(run_simulation(OneTime), 0);
    const auto flags = flags_of_run();
    ASSERT_EQ(flags.size(), 801u);
    EXPECT_EQ(end_of_flag(flags, 0, 0), 41u);
    EXPECT_EQ(end_of_flag(flags, 41, 1), 281u);
    EXPECT_EQ(end_of_flag(flags, 281, 0), 801u);
}

// It switches on again later, once I has grown back to the on threshold.
TEST_F(InterventionTest, DefaultIntermittentRunIsOnFromRow118To197) {
    ASSERT_EQ(run_simulation(Intermittent), 0);
    const auto flags = flags_of_run();
    ASSERT_EQ(flags.size(), 801u);
    EXPECT_EQ(end_of_flag(flags, 0, 0), 118u);
    EXPECT_EQ(end_of_flag(flags, 118, 9), 198u);
    EXPECT_GT(end_of_flag(flags, 198, 0), 198u);
}

// One stretch of equal flags: rows first .. last carry flag.
struct Stretch {
    std::size_t first;
    std::size_t last;
    int flag;
};

struct WindowCase {
    const char* name;
    OneTimeIntervention windows[kOneTimeSlots];
    std::vector<Stretch> stretches;  // rows 0 .. 800, in order
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class OneTimeWindowTest : public ModelTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(OneTimeWindowTest, FlagsFollowTheFirstSlotHoldingTheStepStart) {
    const WindowCase& c = GetParam();
    for (int k = 0; k < kOneTimeSlots; ++k) model_parameters.one_time[k] = c.windows[k];
    ASSERT_EQ(run_simulation(OneTime), 0);
    const auto flags = flags_of_run();
    ASSERT_EQ(flags.size(), 801u);
    std::size_t row = 0;
    for (const Stretch& s : c.stretches) {
        ASSERT_EQ(row, s.first);
        row = end_of_flag(flags, s.first, s.flag);
        EXPECT_EQ(row, s.last + 1) << "stretch of flag " << s.flag << " from row " << s.first;
        row = s.last + 1;
    }
    EXPECT_EQ(row, flags.size());
}

constexpr OneTimeIntervention kClosed = {0, 70, 70};

INSTANTIATE_TEST_SUITE_P(Windows, OneTimeWindowTest,
                         testing::Values(
                             // A window opening between two step times governs from the first step starting after it.
                             WindowCase{"opens_between_steps",
                                        {{0.8, 10.1, 70}, kClosed, kClosed, kClosed, kClosed},
                                        {{0, 41, 0}, {42, 280, 1}, {281, 800, 0}}},
                             // Overlapping windows: the lower slot governs where both hold the time.
                             WindowCase{"overlap_lower_slot_wins",
                                        {{0.5, 10, 20}, {0.2, 5, 30}, kClosed, kClosed, kClosed},
                                        {{0, 20, 0}, {21, 40, 2}, {41, 80, 1}, {81, 120, 2}, {121, 800, 0}}},
                             // Slots 4 and 5 act although the header does not list them; an empty
                             // window (t_srt = t_stp) never governs.
                             WindowCase{"slots_four_and_five_act",
                                        {kClosed, {0.5, 30, 30}, kClosed, {0.3, 50, 60}, {0.9, 0, 100}},
                                        {{0, 0, 0}, {1, 200, 5}, {201, 240, 4}, {241, 400, 5}, {401, 800, 0}}}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// A threshold met exactly switches: the intervention goes on at I equal to
// on_threshold and off at I equal to off_threshold, and not one ulp short.
// The thresholds are I values of rows of the default run.
TEST_F(InterventionTest, ThresholdsMetExactlySwitch) {
    ASSERT_EQ(run_simulation(Intermittent), 0);
    const double rising = result_table.rows[100][2];   // before the default switch-on
    const double falling = result_table.rows[190][2];  // late in the default on phase
    ASSERT_LT(result_table.rows[99][2], rising);
    for (int row = 118; row < 190; ++row) ASSERT_GT(result_table.rows[row][2], falling) << row;

    struct Case {
        double on_threshold;
        double off_threshold;
        std::size_t first_on;
        std::size_t first_off;  // 0: not checked
    };
    const Case cases[] = {
        {rising, 50, 101, 0},
        {std::nextafter(rising, INFINITY), 50, 102, 0},
        {350, falling, 118, 191},
        {350, std::nextafter(falling, -INFINITY), 118, 192},
    };
    for (const Case& c : cases) {
        model_parameters.intermittent = {0.8, c.on_threshold, c.off_threshold};
        ASSERT_EQ(run_simulation(Intermittent), 0);
        const auto flags = flags_of_run();
        const std::size_t first_on = end_of_flag(flags, 0, 0);
        EXPECT_EQ(first_on, c.first_on) << std::hexfloat << c.on_threshold;
        if (c.first_off != 0) {
            EXPECT_EQ(end_of_flag(flags, first_on, 9), c.first_off) << std::hexfloat << c.off_threshold;
        }
    }
}

TEST_F(InterventionTest, OnThresholdBelowOffThresholdAlternatesEveryStep) {
    model_parameters.intermittent = {0.8, 0, 1e6};  // every I of the run lies between
    ASSERT_EQ(run_simulation(Intermittent), 0);
    const auto flags = flags_of_run();
    ASSERT_EQ(flags.size(), 801u);
    EXPECT_EQ(flags[0], 0);
    for (std::size_t row = 1; row < flags.size(); ++row) ASSERT_EQ(flags[row], row % 2 == 1 ? 9 : 0) << row;
}

// A run starts with the intervention off whatever the previous run ended with.
TEST_F(InterventionTest, RunStartsWithInterventionOff) {
    model_parameters.intermittent = {0.8, 1e9, -1};  // never switches by itself
    ASSERT_EQ(run_simulation(Intermittent), 0);
    const std::string unswitched = read_file("temp.dat");

    model_parameters.intermittent = {0.8, 0, -1};  // on from the first step, never off
    ASSERT_EQ(run_simulation(Intermittent), 0);
    EXPECT_EQ(flags_of_run().back(), 9);

    model_parameters.intermittent = {0.8, 1e9, -1};
    ASSERT_EQ(run_simulation(Intermittent), 0);
    EXPECT_EQ(read_file("temp.dat"), unswitched);
}

}  // namespace
