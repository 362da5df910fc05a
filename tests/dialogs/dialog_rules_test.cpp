// The rules a confirmed dialog applies to the settings, case by case.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "settings/dialog_rules.h"

namespace {

// Shared by the cases below: a start or stop that is no number, and values beyond any finite
// limit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct SusceptibleCase {
    StateVector entered;  // S is whatever the dialog held
    StateVector expected;
};

// The population is 100000, and the entered S is ignored: E 1 gives S 99999. When E + I + R exceed
// it, the excess comes off R first. For example, 10 + 20 + 99990 is 20 over, so R becomes 99970.
// With R 5, those 5 go and the remaining 10 come off I, giving 99990. A lone E of 150000 or
// infinity is cut to 100000.
TEST(DeriveSusceptible, FillsThePopulationAndSpillsTheExcessFromRThenIThenE) {
    const SusceptibleCase cases[] = {
        {{5, 1, 0, 0}, {99999, 1, 0, 0}},         {{0, 0, 0, 0}, {100000, 0, 0, 0}},
        {{0, 10, 20, 99990}, {0, 10, 20, 99970}}, {{0, 10, 100000, 5}, {0, 10, 99990, 0}},
        {{0, 150000, 0, 0}, {0, 100000, 0, 0}},   {{0, 100000, 0, 0}, {0, 100000, 0, 0}},
        {{0, kInf, 0, 0}, {0, 100000, 0, 0}},
    };
    for (const SusceptibleCase& c : cases) {
        StateVector state = c.entered;
        derive_susceptible(&state);
        SCOPED_TRACE(testing::Message() << "E " << c.entered.E << " I " << c.entered.I << " R " << c.entered.R);
        EXPECT_EQ(state.S, c.expected.S);
        EXPECT_EQ(state.E, c.expected.E);
        EXPECT_EQ(state.I, c.expected.I);
        EXPECT_EQ(state.R, c.expected.R);
    }
}

// The difference is formed with a 64-bit significand and rounded once: in
// doubles, 100000 - 0.3 - 0.6 - 0.1 would come out as 99998.999999999985.
TEST(DeriveSusceptible, RoundsTheDifferenceOnce) {
    StateVector state = {0, 0.3, 0.6, 0.1};
    derive_susceptible(&state);
    EXPECT_EQ(state.S, 99999.0);
}

// With a step of 0.25, only whole days count: 200.9 gives 200 days, or 800 steps. The result is
// capped at 40000 steps, which is 10000 days. Negative spans give negative counts, down to
// -536870911 × 4 = -2147483644. One day less would reach the least int, so the result is 0
// instead, as it is for NaN and minus infinity.
TEST(StepsForTimeSpan, TakesWholeDaysThenWholeStepsUpToTheLimit) {
    const struct {
        double t_max;
        int32_t steps;
    } cases[] = {
        {200, 800},
        {200.9, 800},
        {0.5, 0},
        {-0.5, 0},
        {-3, -12},
        {9999.9, 39996},
        {10000, 40000},
        {20000, 40000},
        // Beyond any int: never converted.
        {1e30, 40000},
        {kInf, 40000},
        {2147483648.0, 40000},
        {-536870911, -2147483644},
        {-536870912, 0},  // would be the least int, which no count may reach
        {-1e30, 0},
        {-kInf, 0},
        {kNaN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steps_for_time_span(c.t_max, 0.25), c.steps) << "T_max " << c.t_max;
    }
}

using Slots = OneTimeIntervention[kOneTimeSlots];

// Slots are plain arrays and cannot be assigned, so each test case's entered slots are copied
// element by element.
void copy_slots(const Slots& from, Slots& to) {
    for (int k = 0; k < kOneTimeSlots; ++k) to[k] = from[k];
}

void expect_slots(const Slots& actual, const Slots& expected) {
    for (int k = 0; k < kOneTimeSlots; ++k) {
        SCOPED_TRACE(testing::Message() << "slot " << k + 1);
        EXPECT_EQ(actual[k].redct, expected[k].redct);
        EXPECT_EQ(actual[k].t_srt, expected[k].t_srt);
        EXPECT_EQ(actual[k].t_stp, expected[k].t_stp);
    }
}

struct OrderCase {
    const char* name;
    Slots entered;
    Slots expected;
};

// A start below 0, or one that is no number, becomes 0. Each stop is raised to at least its start,
// and each later window is raised to at least the previous stop. For example, 30 to 20 becomes 30
// to 30, which pushes 25 to 28 up to 30 to 30. A first stop of 100 pulls every later default up to
// 100.
TEST(OrderOneTimeWindows, RaisesStartsAndStopsIntoOneSequence) {
    const OrderCase cases[] = {
        {"defaults",
         {{0.8, 10, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}},
         {{0.8, 10, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}}},
        {"negative first start",
         {{0.8, -5, 30}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}},
         {{0.8, 0, 30}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}}},
        {"inverted first window pushes the second",
         {{0.8, 30, 20}, {0.5, 25, 28}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}},
         {{0.8, 30, 30}, {0.5, 30, 30}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}}},
        {"later windows follow a long first one",
         {{0.5, 0, 100}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {{0.5, 0, 100}, {0, 100, 100}, {0, 100, 100}, {0, 100, 100}, {0, 100, 100}}},
        {"a start that is no number",
         {{0.8, kNaN, 30}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}},
         {{0.8, 0, 30}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}, {0, 70, 70}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Slots slots;
        copy_slots(c.entered, slots);
        order_one_time_windows(slots);
        expect_slots(slots, c.expected);
    }
}

// The run ends at steps × 0.25: 800 steps give 200. A stop past the end, or one that is no number,
// becomes 200, even when that is below the start, as 250 to 300 becomes 250 to 200. A stop not
// after its start becomes one step before the start: 70 to 70 gives 69.75. With start -5 raised to
// 0, stop -10 gives -0.25. The reduction is never changed.
TEST(FitFirstWindowToRun, KeepsSlotOneInsideTheRun) {
    const struct {
        double t_srt, t_stp;
        int32_t step_count;
        double expected_srt, expected_stp;
    } cases[] = {
        {10, 70, 800, 10, 70}, {70, 70, 800, 70, 69.75}, {10, 300, 800, 10, 200},  {250, 300, 800, 250, 200},
        {-5, 30, 800, 0, 30},  {-5, -10, 800, 0, -0.25}, {10, kNaN, 800, 10, 200}, {10, 70, 0, 10, 0},
    };
    for (const auto& c : cases) {
        OneTimeIntervention slot = {0.8, c.t_srt, c.t_stp};
        fit_first_window_to_run(&slot, c.step_count, 0.25);
        SCOPED_TRACE(testing::Message() << "window " << c.t_srt << " to " << c.t_stp);
        EXPECT_EQ(slot.redct, 0.8);
        EXPECT_EQ(slot.t_srt, c.expected_srt);
        EXPECT_EQ(slot.t_stp, c.expected_stp);
    }
}

}  // namespace
