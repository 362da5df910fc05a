// The settings at start and the rates a run derives from them.
#include <cmath>

#include "model/parameters.h"
#include "model/run.h"
#include "model_fixture.h"

namespace {

using ParametersTest = ModelTest;

// The fixture puts the records back after each test, so these defaults must hold whatever ran
// earlier.
TEST_F(ParametersTest, RecordsStartAtTheirDefaults) {
    const ModelParameters& p = model_parameters;
    EXPECT_EQ(p.equation_count, 4);
    EXPECT_EQ(p.mode, ShowTitle);
    // The run length is checked as time: for example, 800 steps × 0.25 = 200 days.
    EXPECT_EQ(p.step_count * p.dt, 200.0);
    EXPECT_EQ(p.dt, 0.25);
    EXPECT_EQ(p.r0, 2.5);
    EXPECT_EQ(p.latent_period, 2.4);
    EXPECT_EQ(p.infectious_period, 2.4);
    EXPECT_EQ(p.one_time[0].redct, 0.8);
    EXPECT_EQ(p.one_time[0].t_srt, 10.0);
    EXPECT_EQ(p.one_time[4].t_stp, 70.0);
    EXPECT_EQ(p.intermittent.on_threshold, 350.0);
    const StateVector& s = p.initial_state;
    EXPECT_EQ(s.S + s.E + s.I + s.R, kPopulationScale);
    EXPECT_EQ(chart_scale.xmax, 200.0);
    EXPECT_EQ(chart_scale.ymax, 1000.0);
    EXPECT_EQ(plot_frame.plot_width, 2000);
    EXPECT_EQ(plot_frame.plot_height, 1000);
    // Both rates stay 0 until derive_rates fills them.
    EXPECT_EQ(rate_set.beta0, 0.0);
    EXPECT_EQ(rate_set.beta, 0.0);
}

TEST_F(ParametersTest, DefaultRatesAreTheListedDoubles) {
    derive_rates();
    // These match sigma = 1 / 2.4, gamma = 1 / 2.4 and beta0 = 2.5 × gamma / 100000.
    EXPECT_EQ(rate_set.sigma, 0.4166666666666667);
    EXPECT_EQ(rate_set.gamma, 0.4166666666666667);
    EXPECT_EQ(rate_set.beta0, 1.0416666666666668e-05);
}

TEST_F(ParametersTest, RatesFollowTheSettings) {
    model_parameters.r0 = 3;
    model_parameters.latent_period = 5;
    model_parameters.infectious_period = 4;
    derive_rates();
    EXPECT_EQ(rate_set.sigma, 0.2);
    EXPECT_EQ(rate_set.gamma, 0.25);
    // The result is 3 × 0.25 / 100000 computed in doubles, which need not be bit-equal to the
    // literal 0.75e-5.
    EXPECT_DOUBLE_EQ(rate_set.beta0, 0.75e-5);
}

// Nothing guards the division: 1 / 0 gives +inf, 1 / -0.0 gives -inf, and beta0 takes gamma's
// sign.
TEST_F(ParametersTest, ZeroPeriodsGiveInfiniteRates) {
    model_parameters.latent_period = 0;
    model_parameters.infectious_period = -0.0;
    derive_rates();
    EXPECT_EQ(rate_set.sigma, INFINITY);
    EXPECT_EQ(rate_set.gamma, -INFINITY);
    EXPECT_EQ(rate_set.beta0, -INFINITY);
}

}  // namespace
