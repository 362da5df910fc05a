// The SEIR right-hand side and the Runge-Kutta step.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/parameters.h"
#include "model/rk4.h"
#include "model/run.h"
#include "model/run_lanes.h"
#include "model/run_steps.h"
#include "model/seir.h"
#include "model_fixture.h"

namespace {

using Rk4Test = ModelTest;

std::string two_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void start_default_step() {
    derive_rates();
    rate_set.beta = rate_set.beta0;
}

TEST_F(Rk4Test, OneStepFromDefaultStateGivesListedValues) {
    start_default_step();
    double time = 0;
    double state[kMaxEquations] = {99999, 1, 0, 0};
    rk4_step(time, state, 0.25, 4, seir_rhs);
    EXPECT_EQ(time, 0.25);
    EXPECT_EQ(two_decimals(state[0]), "99998.99");
    EXPECT_EQ(two_decimals(state[1]), "0.91");
    EXPECT_EQ(two_decimals(state[2]), "0.09");
    EXPECT_EQ(two_decimals(state[3]), "0.01");
}

TEST_F(Rk4Test, NoInfectionStaysExactlyUnchangedWhileTimeAdvances) {
    start_default_step();
    double time = 0;
    double state[kMaxEquations] = {60000, 0, 0, 40000};
    for (int i = 1; i <= 100; ++i) {
        rk4_step(time, state, 0.25, 4, seir_rhs);
        ASSERT_EQ(time, i * 0.25);
    }
    EXPECT_EQ(state[0], 60000.0);
    EXPECT_EQ(state[1], 0.0);
    EXPECT_EQ(state[2], 0.0);
    EXPECT_EQ(state[3], 40000.0);
}

TEST_F(Rk4Test, StepsKeepThePopulation) {
    start_default_step();
    double time = 0;
    double state[kMaxEquations] = {99000, 500, 300, 200};
    for (int i = 0; i < 800; ++i) rk4_step(time, state, 0.25, 4, seir_rhs);
    EXPECT_NEAR(state[0] + state[1] + state[2] + state[3], 100000.0, 1e-8);
    EXPECT_LT(state[0], 99000.0);  // the epidemic did run
}

// A right-hand side that counts its calls and records the times it is given.
std::vector<double> evaluation_times;
int last_count = 0;

void decay_rhs(const double* state, double time, double* derivative, int count) {
    evaluation_times.push_back(time);
    last_count = count;
    for (int j = 0; j < count; ++j) derivative[j] = -(j + 1) * state[j];
}

TEST_F(Rk4Test, MoreThanFiveEquationsAreRefusedWithAMessage) {
    evaluation_times.clear();
    double time = 3;
    double state[6] = {1, 2, 3, 4, 5, 6};
    testing::internal::CaptureStdout();
    rk4_step(time, state, 0.25, 6, decay_rhs);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "m exceed 5 !\n");
    EXPECT_EQ(time, 3.0);
    EXPECT_EQ(std::vector<double>(state, state + 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(evaluation_times.empty());
}

TEST_F(Rk4Test, FiveEquationsAreIntegrated) {
    evaluation_times.clear();
    double time = 1;
    double state[kMaxEquations] = {1, 1, 1, 1, 1};
    testing::internal::CaptureStdout();
    rk4_step(time, state, 0.1, 5, decay_rhs);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(last_count, 5);
    // One step on y' = -k y multiplies y by the Taylor polynomial of exp(-k dt).
    for (int j = 0; j < 5; ++j) {
        const double z = -(j + 1) * 0.1;
        EXPECT_NEAR(state[j], 1 + z + z * z / 2 + z * z * z / 6 + z * z * z * z / 24, 1e-15) << "equation " << j;
    }
}

TEST_F(Rk4Test, StagesAreEvaluatedAtStartMiddleMiddleEnd) {
    evaluation_times.clear();
    double time = 2;
    double state[1] = {1};
    rk4_step(time, state, 0.5, 1, decay_rhs);
    EXPECT_EQ(evaluation_times, (std::vector<double>{2, 2.25, 2.25, 2.5}));
    EXPECT_EQ(time, 2.5);
}

// y' = -y from y(0) = 1 as a run of the model: with nobody susceptible and a
// latent period of one day, E' = -E. `steps` steps of 1 / steps reach t = 1.
ModelParameters decay_run(int steps) {
    ModelParameters parameters = kDefaultParameters;
    parameters.latent_period = 1;
    parameters.initial_state = {0, 1, 0, 0};
    parameters.step_count = steps;
    parameters.dt = 1.0 / steps;
    return parameters;
}

// Keeps E of the row the observer is told to watch for.
struct LastE {
    int row;
    double E;
};

void keep_last_E(void* context, const RunRow& row) {
    LastE& last = *static_cast<LastE*>(context);
    if (row.number == last.row) last.E = row.compartments[1];
}

// Global error of y' = -y at t = 1 after `steps` steps, by each stepper.
double rk4_step_error(int steps) {
    evaluation_times.clear();
    double time = 0;
    double state[1] = {1};
    for (int i = 0; i < steps; ++i) rk4_step(time, state, 1.0 / steps, 1, decay_rhs);
    return std::fabs(state[0] - std::exp(-1.0));
}

double single_run_error(int steps) {
    static ResultTable table;
    const ModelParameters parameters = decay_run(steps);
    RateSet rates = {};
    const RunInstance run = {&parameters, &rates, &table};
    LastE last = {steps, NAN};
    start_run(run);
    step_run(run, NoIntervention, keep_last_E, &last);
    return std::fabs(last.E - std::exp(-1.0));
}

// The decay in the first lane, beside three default runs that outlast it.
double lanes_error(int steps) {
    const ModelParameters decay = decay_run(steps);
    const ModelParameters other = kDefaultParameters;
    LastE last = {steps, NAN};
    LaneRun lanes[kRunLanes] = {{&decay, keep_last_E, &last}};
    for (int l = 1; l < kRunLanes; ++l) lanes[l] = {&other, nullptr, nullptr};
    run_lanes(lanes, kRunLanes, NoIntervention);
    return std::fabs(last.E - std::exp(-1.0));
}

struct OrderCase {
    const char* stepper;
    double (*error_at_one)(int steps);
    int steps[3];
};

// Powers of two make dt's products with the stage fractions exact, so the
// lanes step side by side; other step counts send each lane alone.
const OrderCase kOrderCases[] = {
    {"rk4_step", rk4_step_error, {5, 10, 20}},
    {"single run", single_run_error, {5, 10, 20}},
    {"lanes, exact products", lanes_error, {4, 8, 16}},
    {"lanes, rounded products", lanes_error, {5, 10, 20}},
};

// Halving dt divides the global error by about 2^4.
TEST_F(Rk4Test, StepIsOfFourthOrder) {
    for (const OrderCase& c : kOrderCases) {
        for (int steps : c.steps) {
            const double ratio = c.error_at_one(steps) / c.error_at_one(2 * steps);
            EXPECT_GT(ratio, 14.0) << c.stepper << ", " << steps << " steps";
            EXPECT_LT(ratio, 18.0) << c.stepper << ", " << steps << " steps";
        }
    }
}

// The lanes take the stages on doubles only where that gives the same bits.
TEST(Rk4FactorsTest, ExactOnlyWhenEveryProductIsADouble) {
    const struct {
        double dt;
        bool exact;
    } cases[] = {{0.25, true}, {1, true}, {0x1p-20, true}, {0.1, false}, {0.75, false}, {3, false}};
    for (const auto& c : cases) {
        ExactFactors factors;
        EXPECT_EQ(exact_factors(c.dt, &factors), c.exact) << "dt " << c.dt;
    }
}

}  // namespace
