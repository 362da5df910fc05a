// What a request asks of the chart: the View menu's choices and the runs
// the caller knows, turned into the overlays draw_chart takes, as the
// window, the printed page and quorvane-run's pictures all turn them.
#include <algorithm>
#include <vector>

#include "chart/chart_request.h"
#include "model/run_summary.h"
#include "tests/chart/chart_fixture.h"

namespace {

// Fixture whose request carries every fact a caller could hand on, with no View choice set, so
// each test switches on only the choices it checks.
class ChartRequestTest : public ChartTest {
protected:
    // The one-time run with its summary and periods, the default run before
    // it, and one observed day: facts a request hands on, none of them asked for.
    void SetUp() override {
        ChartTest::SetUp();
        run(NoIntervention);
        // Copied before run(OneTime) overwrites result_table, so the previous run keeps the
        // default run's results.
        earlier = result_table;
        model_parameters.mode = OneTime;
        // The request keeps a pointer into periods, so the vector must not be resized after this
        // point.
        summary = summarize_run(model_parameters, OneTime, &periods);
        run(OneTime);
        request.current_summary = summary;
        request.current_dt = 0.25;
        request.current_periods = periods.data();
        request.current_period_count = static_cast<int>(periods.size());
        request.previous = {&earlier, 800, 0.25, {}, "Prev: no interv."};
        // One observed day, given only for the third series (index 2); the other series get null
        // pointers.
        request.observed = {kDays, 1, {nullptr, nullptr, kObserved, nullptr, nullptr}};
    }

    // Static storage, so a test can compare made.observed_points.days against the address kDays.
    static constexpr double kDays[] = {50};
    static constexpr double kObserved[] = {400};
    ResultTable earlier;
    RunSummary summary;
    std::vector<OnPeriod> periods;
    ChartRequest request;
};

// Draws straight onto a fresh 96 dpi recording device, giving the transcript that chart_calls is
// compared against.
std::vector<std::string> plain_chart_calls(int width, int height) {
    HDC dc = recording_dc_create(width, height, 96);
    draw_chart(dc, 0, 0, width, height);
    std::vector<std::string> calls = recording_of(dc)->calls.lines();
    DeleteDC(dc);
    return calls;
}

TEST_F(ChartRequestTest, NothingAskedForDrawsThePlainChartCallForCall) {
    overlays = chart_overlays(request);
    EXPECT_EQ(chart_calls(1024, 768), plain_chart_calls(1024, 768));
    // A default ChartOverlays must also draw the plain chart, checked here at a second size.
    overlays = ChartOverlays{};
    EXPECT_EQ(chart_calls(640, 480), plain_chart_calls(640, 480));
}

TEST_F(ChartRequestTest, EachChoiceHandsOnWhatItDraws) {
    // The periods checks below index periods[0], so exactly one on-period is required.
    ASSERT_EQ(periods.size(), 1u);
    const struct {
        const char* name;
        void (*ask)(ChartRequest&);
        bool compared, summary_shown, shaded, observed, log;
        bool shown[kSeriesCount];
    } cases[] = {
        {"nothing", [](ChartRequest&) {}, false, false, false, false, false, {true, true, true, true, true}},
        {"compare",
         [](ChartRequest& r) { r.view.compare_runs = true; },
         true,
         false,
         false,
         false,
         false,
         {true, true, true, true, true}},
        {"compare with no previous run",
         [](ChartRequest& r) {
             r.view.compare_runs = true;
             // Asking to compare with no previous table yields no compared run.
             r.previous.table = nullptr;
         },
         false,
         false,
         false,
         false,
         false,
         {true, true, true, true, true}},
        {"summary, shading and compare",
         [](ChartRequest& r) { r.view.run_summary = r.view.shade_periods = r.view.compare_runs = true; },
         true,
         true,
         true,
         false,
         false,
         {true, true, true, true, true}},
        {"observed, log and E, I",
         [](ChartRequest& r) {
             r.view.show_observed = r.view.log_y_axis = true;
             r.view.series_shown[0] = r.view.series_shown[3] = r.view.series_shown[4] = false;
         },
         false,
         false,
         false,
         true,
         true,
         {false, true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so one case's choices never leak into the next.
        ChartRequest asked = request;
        c.ask(asked);
        const ChartOverlays made = chart_overlays(asked);
        EXPECT_EQ(made.compared_run.table, c.compared ? &earlier : nullptr);
        if (c.compared) {
            EXPECT_STREQ(made.compared_run.label, "Prev: no interv.");
            EXPECT_EQ(made.compared_run.step_count, 800);
            EXPECT_EQ(made.compared_run.style, PS_DOT);
        }
        // The summary's second column is the compared run's.
        EXPECT_EQ(made.summary_box.shown, c.summary_shown);
        // has_previous follows whether a compared run exists, not whether the summary box is
        // shown.
        EXPECT_EQ(made.summary_box.has_previous, c.compared);
        // Steps 40 through 279 inclusive make 240 reduced steps; at dt 0.25 that is 60 days.
        EXPECT_EQ(made.summary_box.current.reduced_steps, 240);
        EXPECT_EQ(made.summary_box.current_dt, 0.25);
        EXPECT_EQ(made.shaded_periods.shown, c.shaded);
        // The period count and bounds are handed on in every case; only the shown flag follows the
        // View choice.
        EXPECT_EQ(made.shaded_periods.count, 1);
        EXPECT_EQ(made.shaded_periods.periods[0].first_step, 40);
        EXPECT_EQ(made.shaded_periods.periods[0].last_step, 279);
        EXPECT_EQ(made.observed_points.days, c.observed ? kDays : nullptr);
        EXPECT_EQ(made.log_y_axis, c.log);
        EXPECT_TRUE(std::equal(c.shown, c.shown + kSeriesCount, made.series_shown));
        // No case sets kept runs, so none come through.
        EXPECT_EQ(made.kept_run_count, 0);
    }
}

// Kept runs are drawn whatever the view, each in its own style, at most four.
TEST_F(ChartRequestTest, KeptRunsTakeTheirStylesInOrder) {
    const char* labels[] = {"Kept: R_0 1.50", "Kept: R_0 2.00", "Kept: R_0 3.00", "Kept: R_0 4.00"};
    // All four share one table with 400 steps and dt 0.5, so the test can check that the fields
    // pass through unchanged.
    for (int i = 0; i < kMostKeptRuns; ++i) request.kept[i] = {&earlier, 400, 0.5, {}, labels[i]};
    // A count above the limit must be cut to kMostKeptRuns rather than read past the array.
    request.kept_count = kMostKeptRuns + 1;  // more than there are
    const ChartOverlays made = chart_overlays(request);
    ASSERT_EQ(made.kept_run_count, kMostKeptRuns);
    const int styles[] = {PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < kMostKeptRuns; ++i) {
        EXPECT_EQ(made.kept_runs[i].style, styles[i]) << i;
        EXPECT_STREQ(made.kept_runs[i].label, labels[i]) << i;
        EXPECT_EQ(made.kept_runs[i].table, &earlier) << i;
        EXPECT_EQ(made.kept_runs[i].dt, 0.5) << i;
    }
}

}  // namespace
