// Runs stepped side by side must give, row for row and bit for bit, what each
// gives alone: the lanes only overlap independent work.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/run.h"
#include "model/run_lanes.h"
#include "model/run_steps.h"

namespace {

struct Row {
    int number;
    double time;
    int on_flag;
    double values[kResultColumns];  // S, E, I, R, B
};

void record_row(void* context, const RunRow& row) {
    Row kept = {row.number, row.time, row.on_flag, {}};
    std::memcpy(kept.values, row.compartments, sizeof(double) * kCompartments);
    kept.values[kCompartments] = row.daily;
    static_cast<std::vector<Row>*>(context)->push_back(kept);
}

bool same_bits(const Row& a, const Row& b) {
    return a.number == b.number && a.on_flag == b.on_flag && std::memcmp(&a.time, &b.time, sizeof a.time) == 0 &&
           std::memcmp(a.values, b.values, sizeof a.values) == 0;
}

std::vector<Row> alone(const ModelParameters& parameters, InterventionMode mode) {
    RateSet rates = {};
    static ResultTable table;
    std::vector<Row> rows;
    const RunInstance run = {&parameters, &rates, &table};
    start_run(run);
    step_run(run, mode, record_row, &rows);
    return rows;
}

// Four different runs: step counts that differ (the lanes then finish one
// by one), an intervention that switches, and a run that diverges to
// infinities and NaN; with `odd_step`, one lane's step is not a power of two
// (the lanes then go one at a time, on the general stage).
std::vector<ModelParameters> lane_settings(InterventionMode mode, bool odd_step) {
    ModelParameters base = kDefaultParameters;
    base.mode = mode;
    base.one_time[0] = {0.6, 20, 45};
    base.one_time[1] = {0.3, 60, 90};
    base.intermittent = {0.7, 150, 30};
    std::vector<ModelParameters> settings(kRunLanes, base);
    settings[1].r0 = 3.1;
    settings[1].step_count = 1200;
    settings[2].latent_period = 0.75;
    settings[2].step_count = 13;
    settings[3].r0 = 95;  // beyond what the quarter-day step can follow
    settings[3].infectious_period = 0.05;
    settings[3].step_count = 400;
    if (odd_step) settings[1].dt = 0.1;
    return settings;
}

TEST(RunLanesTest, EveryLaneEqualsItsRunAloneBitForBit) {
    for (bool odd_step : {false, true})
        for (InterventionMode mode : {NoIntervention, OneTime, Intermittent}) {
            const std::vector<ModelParameters> settings = lane_settings(mode, odd_step);
            for (int count = 1; count <= kRunLanes; ++count) {
                std::vector<std::vector<Row>> rows(count);
                LaneRun lanes[kRunLanes];
                for (int l = 0; l < count; ++l) lanes[l] = {&settings[l], record_row, &rows[l]};
                run_lanes(lanes, count, mode);
                for (int l = 0; l < count; ++l) {
                    const std::vector<Row> expected = alone(settings[l], mode);
                    ASSERT_EQ(rows[l].size(), expected.size()) << "mode " << mode << ", lane " << l << " of " << count;
                    for (std::size_t r = 0; r < expected.size(); ++r)
                        ASSERT_TRUE(same_bits(rows[l][r], expected[r]))
                            << "mode " << mode << ", lane " << l << " of " << count << ", row " << r
                            << (odd_step ? ", odd step" : "");
                }
            }
        }
}

}  // namespace
