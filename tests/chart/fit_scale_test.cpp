// View / Fit to run: the ranges that show a whole run, worked out by hand
// from the run's time span and its largest drawn value.
#include <cfloat>
#include <cmath>

#include "chart/fit_scale.h"
#include "tests/chart/chart_fixture.h"

namespace {

TEST(RoundUp, GivesOneTwoOrFiveTimesAPowerOfTen) {
    const double cases[][2] = {
        {99999, 100000}, {100000, 100000},   {100001, 200000}, {1, 1}, {1.5, 2}, {2.0000001, 5}, {5, 5},
        {7, 10},         {0.3, 0.5},         {0.01, 0.01},     {0, 1}, {-5, 1},  {NAN, 1},       {1e300, 1e300},
        {3e300, 5e300},  {DBL_MAX, DBL_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(round_up_to_1_2_5(c[0]), c[1]) << c[0];
}

using FitScaleTest = ChartTest;

TEST_F(FitScaleTest, ShowsTheWholeRun) {
    struct Case {
        const char* name;
        double r0;
        int steps;
        InterventionMode mode;
        double xmax, ymax;
    };
    // S starts at 99,999 and the compartments add up to 100,000, so every
    // ordinary run needs 10^5; at R_0 12 the daily infected (x 10) peak
    // between 2 x 10^5 and 5 x 10^5, checked on the run's table below.
    const Case cases[] = {
        {"defaults", 2.5, 800, NoIntervention, 200, 100000},
        {"T_max 1000", 2.5, 4000, NoIntervention, 1000, 100000},
        {"peak kept below 100", 2.5, 800, OneTime, 200, 100000},
        {"0 steps: row 0 alone", 2.5, 0, NoIntervention, 0, 100000},
        {"daily infected above 10^5", 12, 800, NoIntervention, 200, 500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model_parameters = kDefaultParameters;
        model_parameters.r0 = c.r0;
        model_parameters.step_count = c.steps;
        model_parameters.one_time[0] = {0.7, 0, 200};
        run(c.mode);
        if (c.mode == OneTime) {
            double peak = 0;
            for (int r = 0; r <= c.steps; ++r) peak = std::max(peak, result_table.rows[r][2]);
            ASSERT_LT(peak, 100);
        }
        double daily_peak = 0;
        for (int r = 0; r < c.steps; ++r) daily_peak = std::max(daily_peak, 10 * result_table.rows[r][4]);
        if (c.r0 == 12) {
            ASSERT_TRUE(daily_peak > 200000 && daily_peak <= 500000) << daily_peak;
        }
        const ChartScale scale = fitted_scale(overlays.series_shown, overlays.log_y_axis);
        EXPECT_EQ(scale.xmin, 0);
        EXPECT_EQ(scale.xmax, c.xmax);
        EXPECT_EQ(scale.ymin, 0);
        EXPECT_EQ(scale.ymax, c.ymax);
    }
}

TEST_F(FitScaleTest, PassesOverValuesThatAreNoNumbers) {
    set_column(0, {5, NAN, INFINITY, 30, -1e9});
    EXPECT_EQ(fitted_scale(overlays.series_shown, overlays.log_y_axis).ymax, 50);
    EXPECT_EQ(fitted_scale(overlays.series_shown, overlays.log_y_axis).xmax, 1.25);
}

}  // namespace
