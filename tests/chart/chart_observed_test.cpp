// Observed data on the chart: today's calls with the legend rows and the
// crosses appended after the curves, each cross where the file's day and
// value map, under the curves' frame test; without data nothing changes.
#include <cmath>
#include <regex>

#include "tests/chart/chart_fixture.h"

namespace {

std::vector<std::string> without_pen_numbers(std::vector<std::string> calls) {
    static const std::regex pen_number("pen#[0-9]+");
    for (std::string& call : calls) call = std::regex_replace(call, pen_number, "pen#");
    return calls;
}

std::string point(const char* call, int x, int y) {
    return std::string(call) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::vector<std::string> cross(int x, int y) {
    return {point("MoveToEx", x - 12, y), point("LineTo", x + 13, y), point("MoveToEx", x, y - 12),
            point("LineTo", x, y + 13)};
}

void append(std::vector<std::string>* calls, const std::vector<std::string>& more) {
    calls->insert(calls->end(), more.begin(), more.end());
}

// Pen, crosses, pen back and deleted, as the chart draws a series' markers.
std::vector<std::string> with_pen(const char* colour, const std::vector<std::vector<std::string>>& crosses,
                                  const std::vector<std::string>& text = {}) {
    std::vector<std::string> calls = {std::string("CreatePen(0,0,") + colour + ") -> pen#",
                                      "SelectObject(pen#) -> BLACK_PEN"};
    for (const std::vector<std::string>& c : crosses) append(&calls, c);
    append(&calls, text);
    append(&calls, {"SelectObject(BLACK_PEN) -> pen#", "DeleteObject(pen#)"});
    return calls;
}

// Days and values as a file gives them, per 100,000.
const double kDays[] = {0, 50.2, 100, 150, 250};
const double kDaily[] = {3, 40, 50.04, 200, 1};
const double kInfectious[] = {10, NAN, 999, 1000.6, 5};

using ChartObservedTest = ChartTest;

TEST_F(ChartObservedTest, CrossesAndLegendRowsFollowTheCurves) {
    run(NoIntervention);
    const std::vector<std::string> today = chart_calls(640, 480);
    overlays.observed_points.days = kDays;
    overlays.observed_points.count = 5;
    overlays.observed_points.values[2] = kInfectious;
    overlays.observed_points.values[kEnlargedSeries] = kDaily;
    const std::vector<std::string> observed = chart_calls(640, 480);

    const int line_height = 1149 - std::stoi(calls_starting(today, "TextOutA(0,")[1].substr(11));
    const int y = 1000 - line_height / 2 - 5 * line_height;  // below the five series' rows
    const int half = line_height / 2;
    std::vector<std::string> expected(today.begin(), today.end() - 2);
    append(&expected, with_pen("0x0000ff", {cross(1550, y - half)},
                               {"TextOutA(1620," + std::to_string(y) + ",\"Observed I\",10)"}));
    append(&expected, with_pen("0x000000", {cross(1550, y - line_height - half)},
                               {"TextOutA(1620," + std::to_string(y - line_height) + ",\"Observed daily\",14)"}));
    // I: day 50.2 has no value; 1000.6 maps to 1001, above the frame; day
    // 250 lies right of it.
    append(&expected, with_pen("0x0000ff", {cross(0, 10), cross(1000, 999)}));
    // Daily, ten times enlarged: 30, 400, 500.4; 2000 is above the frame.
    append(&expected, with_pen("0x000000", {cross(0, 30), cross(502, 400), cross(1000, 500)}));
    append(&expected, {today.end() - 2, today.end()});
    EXPECT_EQ(without_pen_numbers(observed), without_pen_numbers(expected));

    overlays.observed_points = {};
    EXPECT_EQ(chart_calls(640, 480), today);
}

TEST_F(ChartObservedTest, LegendRowsGoBelowTheComparedRunsRow) {
    run(NoIntervention);
    static ResultTable earlier;
    earlier = result_table;
    overlays.compared_run = {&earlier, 800, 0.25};
    overlays.observed_points.days = kDays;
    overlays.observed_points.count = 1;
    overlays.observed_points.values[0] = kDaily;
    const std::vector<std::string> calls = chart_calls(640, 480);
    const std::vector<std::string> texts = calls_starting(calls, "TextOutA(1620,");
    ASSERT_EQ(texts.size(), 7u);
    const int line_height = 1149 - std::stoi(calls_starting(calls, "TextOutA(0,")[1].substr(11));
    EXPECT_EQ(texts[6],
              "TextOutA(1620," + std::to_string(1000 - line_height / 2 - 6 * line_height) + ",\"Observed S\",10)");
}

}  // namespace
