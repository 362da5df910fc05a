// What the chart adds on request: hidden series, shaded intervention
// periods, the summary box, kept runs in their pen styles, and Fit to run
// on the shown series. Each is checked on the recorder's transcript.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "chart/fit_scale.h"
#include "tests/chart/chart_fixture.h"

namespace {

using ChartOverlayTest = ChartTest;

int count_of(const std::vector<std::string>& calls, const std::string& text) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), text));
}

// Segments drawn in each series' colour: the CreatePen calls of the curves.
std::vector<int> segments_by_colour(const std::vector<std::string>& curves) {
    std::vector<int> counts;
    for (int s = 0; s < kSeriesCount; ++s) {
        char pen[64];
        std::snprintf(pen, sizeof pen, "CreatePen(0,0,0x%06x)", static_cast<unsigned>(series_styles[s].colour));
        int n = 0;
        for (const std::string& call : curves) n += call.rfind(pen, 0) == 0;
        counts.push_back(n);
    }
    return counts;
}

TEST_F(ChartOverlayTest, HiddenSeriesDrawNoSegmentAndKeepTheirGreyedLegendRow) {
    model_parameters.r0 = 1.2;  // every series stays low enough to be drawn but S
    run(NoIntervention);
    chart_scale.ymax = 100000;
    const std::vector<std::string> all = chart_calls(1024, 768);
    const std::vector<int> all_segments = segments_by_colour(curve_calls(all));
    for (int s = 0; s < kSeriesCount; ++s) ASSERT_GT(all_segments[s], 0) << s;

    overlays.series_shown[0] = overlays.series_shown[3] = false;  // S and R
    const std::vector<std::string> hidden = chart_calls(1024, 768);
    const std::vector<int> segments = segments_by_colour(curve_calls(hidden));
    EXPECT_EQ(segments, (std::vector<int>{0, all_segments[1], all_segments[2], 0, all_segments[4]}));
    // The same legend rows at the same places, two of them greyed.
    EXPECT_EQ(calls_starting(hidden, "TextOutA(1620,"), calls_starting(all, "TextOutA(1620,"));
    EXPECT_EQ(calls_starting(hidden, "SetTextColor(0xb0b0b0)").size(), 2u);
    EXPECT_EQ(calls_starting(hidden, "CreatePen(0,0,0xb0b0b0)").size(), 2u);
}

// The FillRect calls of a drawing, as {left, right} in logical x.
std::vector<std::pair<int, int>> shaded_bands(const std::vector<std::string>& calls) {
    static const std::regex band(R"(FillRect\((-?\d+),1000,(-?\d+),0,brush#\d+\))");
    std::vector<std::pair<int, int>> bands;
    for (const std::string& call : calls) {
        std::smatch m;
        if (std::regex_match(call, m, band)) bands.push_back({std::stoi(m[1]), std::stoi(m[2])});
    }
    return bands;
}

// The steps with on_flag not 0, from temp.dat's third column.
std::vector<OnPeriod> periods_in_temp_dat() {
    std::FILE* file = std::fopen("temp.dat", "r");
    std::vector<OnPeriod> periods;
    char line[512];
    for (int skip = 0; skip < 3; ++skip) std::fgets(line, sizeof line, file);
    while (std::fgets(line, sizeof line, file)) {
        int row = 0, flag = 0;
        double t = 0;
        if (std::sscanf(line, "%d %lf %d", &row, &t, &flag) != 3 || row == 0 || flag == 0) continue;
        if (!periods.empty() && periods.back().last_step == row - 2) {
            periods.back().last_step = row - 1;
        } else {
            periods.push_back({row - 1, row - 1});
        }
    }
    std::fclose(file);
    return periods;
}

TEST_F(ChartOverlayTest, ShadingIsOneFillRectPerOnPeriodAtItsFirstAndLastStep) {
    struct Case {
        const char* name;
        InterventionMode mode;
        size_t periods;
    };
    const Case cases[] = {{"one-time, two windows", OneTime, 2}, {"intermittent", Intermittent, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model_parameters = kDefaultParameters;
        model_parameters.one_time[0] = {0.8, 10, 30};
        model_parameters.one_time[1] = {0.5, 50, 80};
        run(c.mode);
        std::vector<OnPeriod> periods;
        summarize_run(model_parameters, c.mode, &periods);
        const std::vector<OnPeriod> from_file = periods_in_temp_dat();
        ASSERT_EQ(periods.size(), from_file.size());
        for (size_t i = 0; i < periods.size(); ++i) {
            EXPECT_EQ(periods[i].first_step, from_file[i].first_step);
            EXPECT_EQ(periods[i].last_step, from_file[i].last_step);
        }
        if (c.periods) EXPECT_EQ(periods.size(), c.periods);
        else EXPECT_GT(periods.size(), 2u);  // the reduction switches on and off again and again

        overlays.shaded_periods = {};
        const std::vector<std::string> plain = chart_calls(1024, 768);
        overlays.shaded_periods = {true, periods.data(), static_cast<int>(periods.size()), model_parameters.dt};
        const std::vector<std::string> shaded = chart_calls(1024, 768);
        std::vector<std::pair<int, int>> expected;
        for (const OnPeriod& p : periods) {
            const int x0 = to_logical_x(p.first_step * 0.25), x1 = to_logical_x((p.last_step + 1) * 0.25);
            if (x0 < 2000) expected.push_back({x0, std::min(x1, 2000)});
        }
        EXPECT_EQ(shaded_bands(shaded), expected);
        // Behind everything: right after the header, before the frame.
        const auto first_fill = std::find_if(shaded.begin(), shaded.end(),
                                             [](const std::string& call) { return call.rfind("FillRect", 0) == 0; });
        ASSERT_NE(first_fill, shaded.end());
        EXPECT_EQ(std::prev(first_fill)->rfind("CreateSolidBrush(0xc4e8ff)", 0), 0u);
        EXPECT_EQ(std::count_if(shaded.begin(), shaded.end(),
                                [](const std::string& call) { return call.rfind("MoveToEx(2000,0)", 0) == 0; }),
                  1);
        // Nothing else changes.
        std::vector<std::string> rest;
        for (const std::string& call : shaded)
            if (call.rfind("FillRect", 0) != 0 && call.rfind("CreateSolidBrush", 0) != 0 &&
                call.rfind("DeleteObject(brush", 0) != 0)
                rest.push_back(call);
        EXPECT_EQ(rest, plain);
    }
}

TEST_F(ChartOverlayTest, ShadingIsCutToTheFrame) {
    const OnPeriod periods[] = {{-40, 20}, {700, 900}, {1000, 1100}};
    chart_scale.xmin = 0;
    chart_scale.xmax = 200;
    run(NoIntervention);
    overlays.shaded_periods = {true, periods, 3, 0.25};
    EXPECT_EQ(shaded_bands(chart_calls(1024, 768)), (std::vector<std::pair<int, int>>{{0, 53}, {1750, 2000}}));
}

TEST_F(ChartOverlayTest, KeptRunsAreDrawnInTheirFourStylesWithTheirLegendRows) {
    static ResultTable tables[kMostKeptRuns];
    const char* labels[] = {"Kept: R_0 1.50", "Kept: R_0 2.00", "Kept: R_0 3.00", "Kept: R_0 4.00"};
    const double r0[] = {1.5, 2.0, 3.0, 4.0};
    for (int i = 0; i < kMostKeptRuns; ++i) {
        model_parameters.r0 = r0[i];
        run(NoIntervention);
        tables[i] = result_table;
        overlays.kept_runs[i] = {&tables[i], 800, 0.25, labels[i], kKeptRunStyles[i]};
    }
    overlays.kept_run_count = kMostKeptRuns;
    model_parameters.r0 = 2.5;
    run(NoIntervention);
    const std::vector<std::string> calls = chart_calls(1024, 768);
    const int line_height = 1149 - std::stoi(calls_starting(calls, "TextOutA(0,")[1].substr(11));
    const int styles[] = {PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < kMostKeptRuns; ++i) {
        SCOPED_TRACE(i);
        const int y = 1000 - line_height / 2 - (5 + i) * line_height;
        const std::string row = "TextOutA(1620," + std::to_string(y) + ",\"" + labels[i] + "\",14)";
        EXPECT_EQ(count_of(calls, row), 1);
        EXPECT_GT(calls_starting(calls, "CreatePen(" + std::to_string(styles[i]) + ",0,").size(), 1u);
    }
    // The kept runs lie beneath the current one: its solid segments come last.
    const auto last_styled = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& call) {
        return call.rfind("CreatePen(", 0) == 0 && call.rfind("CreatePen(0,", 0) != 0;
    });
    const auto first_current = std::find_if(last_styled.base(), calls.end(),
                                            [](const std::string& call) { return call.rfind("CreatePen(0,", 0) == 0; });
    EXPECT_NE(first_current, calls.end());
}

// Below the legend where the default run has ended; in the upper left for
// the one-time run, whose curves rise late and pass below the legend.
TEST_F(ChartOverlayTest, SummaryBoxHidesNoCurveAndShowsTheRunsFigures) {
    const struct {
        InterventionMode mode;
        bool below_legend;
        double days_reduced;
    } cases[] = {{NoIntervention, true, 0}, {OneTime, false, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        model_parameters.mode = c.mode;
        const RunSummary summary = summarize_run(model_parameters, c.mode, nullptr);
        run(c.mode);
        overlays.summary_box = {true, summary, 0.25, false, {}, 0};
        const std::vector<std::string> calls = chart_calls(1024, 768);
        const int line_height = 1149 - std::stoi(calls_starting(calls, "TextOutA(0,")[1].substr(11));
        const std::vector<std::string> fills = calls_starting(calls, "FillRect(");
        ASSERT_EQ(fills.size(), 1u);
        int left, top, right, bottom;
        ASSERT_EQ(std::sscanf(fills[0].c_str(), "FillRect(%d,%d,%d,%d,", &left, &top, &right, &bottom), 4);
        if (c.below_legend) {
            EXPECT_EQ(top, 1000 - line_height / 2 - 5 * line_height);
            EXPECT_EQ(right, 1980);
        } else {
            EXPECT_EQ(left, 20);
            EXPECT_EQ(top, 980);
        }
        EXPECT_EQ(top - bottom, 8 * line_height + 20);  // eight rows and the padding
        // No point of a drawn segment lies in the box.
        for (const std::string& call : calls) {
            int x, y;
            if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) != 2 || x == left || x == right) continue;
            if (call == calls.back()) break;
            EXPECT_FALSE(x > left && x < right && y < top && y > bottom && y != 200 * (y / 200)) << call;
        }
        char peak[64], days[64];
        std::snprintf(peak, sizeof peak, "Peak I          %9.1f", summary.peak_I);
        std::snprintf(days, sizeof days, "Days reduced    %9.2f", c.days_reduced);
        EXPECT_EQ(summary.reduced_steps * 0.25, c.days_reduced);
        int found = 0;
        for (const std::string& call : calls_starting(calls, "TextOutA("))
            found += call.find(std::string("\"") + peak + "\"") != std::string::npos ||
                     call.find(std::string("\"") + days + "\"") != std::string::npos;
        EXPECT_EQ(found, 2);
        // The box is drawn last, over everything.
        EXPECT_EQ(calls[calls.size() - 3].rfind("TextOutA(", 0), 0u);
    }
}

TEST_F(ChartOverlayTest, FitToRunFitsTheShownSeriesOnly) {
    // The class scenario of the README: intermittent, R_0 3, 300 days,
    // reduction 0.6 between 200 and 40.
    model_parameters.r0 = 3;
    model_parameters.step_count = 1200;
    model_parameters.intermittent = {0.6, 200, 40};
    run(Intermittent);
    EXPECT_EQ(fitted_scale(overlays.series_shown, overlays.log_y_axis).ymax, 100000);
    for (int s : {0, 3}) overlays.series_shown[s] = false;  // E, I and B shown
    const ChartScale linear = fitted_scale(overlays.series_shown, overlays.log_y_axis);
    EXPECT_LT(linear.ymax, 10000);
    EXPECT_EQ(linear.ymin, 0);
    double largest = 0;
    for (int r = 0; r < 1200; ++r)
        largest = std::max({largest, result_table.rows[r][1], result_table.rows[r][2], 10 * result_table.rows[r][4]});
    EXPECT_EQ(linear.ymax, round_up_to_1_2_5(largest));

    // On the logarithmic axis, decades from the smallest shown value up:
    // the switching between 40 and 200 spans a good part of the height.
    overlays.log_y_axis = true;
    const ChartScale decades = fitted_scale(overlays.series_shown, overlays.log_y_axis);
    EXPECT_EQ(decades.ymax, 10000);
    EXPECT_LE(decades.ymin, 1);
    EXPECT_GT(decades.ymin, 0);
    EXPECT_EQ(std::log10(decades.ymin), std::round(std::log10(decades.ymin)));
    chart_scale = decades;
    const std::vector<std::string> calls = chart_calls(1024, 768);
    EXPECT_GT(segments_by_colour(curve_calls(calls))[2], 1000);  // I drawn nearly whole
}

}  // namespace
