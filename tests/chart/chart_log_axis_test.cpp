// The logarithmic y axis: which decades it covers, where its grid rows and
// labels lie, and which values it leaves out. Positions are worked out from
// the drawing steps: decade d of n lies at d * 1000 / n, a value v at
// trunc(log10(v / 10^lowest) * (1000 / n) + 0.5).
#include <algorithm>
#include <cmath>

#include "chart/log_axis.h"
#include "tests/chart/chart_fixture.h"

namespace {

class LogAxisTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        log_y_axis = true;
    }
    void TearDown() override { log_y_axis = false; }
};

// The calls between the last x-grid tick and the "persons" label.
std::vector<std::string> between(const std::vector<std::string>& calls, const std::string& first,
                                 const std::string& last) {
    auto begin = std::find(calls.begin(), calls.end(), first);
    auto end = std::find(begin, calls.end(), last);
    if (begin == calls.end() || end == calls.end()) return {};
    return std::vector<std::string>(begin + 1, end);
}

TEST(LogDecades, CoverMinAndMaxByWholeDecades) {
    struct Case {
        double ymin, ymax;
        bool usable;
        int lowest, count;
    };
    const Case cases[] = {
        {0, 1000, true, 0, 3},       {0, 100000, true, 0, 5},   {5, 1000, true, 0, 3},
        {10, 1000, true, 1, 2},      {150, 99999, true, 2, 3},  {-500, 1001, true, 0, 4},
        {0, 1, true, 0, 1},          {0, 0.5, true, 0, 1},      {1000, 10, true, 3, 1},
        {1e300, 1e308, true, 300, 9}, {0, 0, false, 0, 0},      {0, -5, false, 0, 0},
        {0, NAN, false, 0, 0},       {0, INFINITY, false, 0, 0}, {NAN, 100, true, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ymin << " .. " << c.ymax);
        // The doubles nearest 1e300 and 1e308 lie just above those powers.
        DecadeRange range{-1, -1};
        ASSERT_EQ(log_decades(c.ymin, c.ymax, &range), c.usable);
        if (!c.usable) continue;
        EXPECT_EQ(range.lowest, c.lowest);
        EXPECT_EQ(range.count, c.count);
    }
}

// Defaults: decades 1 .. 1000, three of them, 333.33 units each.
TEST_F(LogAxisTest, DefaultRunHasDecadeRowsTicksAndLabels) {
    run(NoIntervention);
    const std::vector<std::string> calls = chart_calls(2400, 1400);

    std::vector<std::string> rows = between(calls, "LineTo(1980,990)", "TextOutA(0,-20,\"0\",1)");
    // Ticks for 2 .. 9 times each decade, from the table of log10(m) * 333.33 + 0.5.
    const int tick_y[3][8] = {{100, 159, 201, 233, 259, 282, 301, 318},
                              {434, 492, 534, 566, 593, 615, 634, 651},
                              {767, 826, 867, 900, 926, 948, 968, 985}};
    std::vector<std::string> expected;
    for (int d = 0; d < 3; ++d) {
        if (d > 0) {
            const int y = d * 1000 / 3;
            expected.push_back("MoveToEx(0," + std::to_string(y) + ")");
            expected.push_back("LineTo(2000," + std::to_string(y) + ")");
        }
        for (int y : tick_y[d]) {
            const std::string at = std::to_string(y);
            expected.insert(expected.end(), {"MoveToEx(0," + at + ")", "LineTo(10," + at + ")",
                                             "MoveToEx(2000," + at + ")", "LineTo(1990," + at + ")"});
        }
    }
    EXPECT_EQ(rows, expected);

    EXPECT_EQ(between(calls, "TextOutA(2000,-20,\"200\",3)", "TextOutA(-160,500,\"persons\",7)"),
              (std::vector<std::string>{"TextOutA(-100,0,\"1\",1)", "TextOutA(-100,333,\"10\",2)",
                                        "TextOutA(-100,666,\"100\",3)", "TextOutA(-100,1000,\"1000\",4)"}));
    EXPECT_TRUE(calls_starting(calls, "TextOutA(-40,").empty()) << "no zero line on a log axis";
}

// Row 0 has E = R = B = 0, and I falls below 1 in the first step (a
// negative logarithm, below the frame) while S stays near 10^5, above it.
// B x 10 is still below 1 in row 1 and is the first curve in the frame, from
// row 2 at day 0.5 (x 5).
TEST_F(LogAxisTest, ValuesOfZeroAndOutsideTheDecadesAreLeftOut) {
    run(NoIntervention);
    ASSERT_LT(result_table.rows[1][2], 1.0);
    ASSERT_LT(10 * result_table.rows[1][4], 1.0);
    const std::vector<std::string> curves = curve_calls(chart_calls(2400, 1400));
    ASSERT_GE(curves.size(), 6u);
    EXPECT_EQ(curves[0].substr(0, 24), "CreatePen(0,0,0x000000) ");
    const auto y_of = [](double v) { return std::to_string(static_cast<int>(std::log10(v) * (1000.0 / 3) + 0.5)); };
    EXPECT_EQ(curves[2], "MoveToEx(5," + y_of(10 * result_table.rows[2][4]) + ")");
    EXPECT_EQ(curves[3], "LineTo(8," + y_of(10 * result_table.rows[3][4]) + ")");
}

TEST_F(LogAxisTest, NoUsableRangeDrawsNoCurvesAndNoDecades) {
    run(NoIntervention);
    chart_scale.ymax = -1;
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    EXPECT_TRUE(curve_calls(calls).empty());
    EXPECT_TRUE(calls_starting(calls, "TextOutA(-100,").empty());
}

TEST_F(LogAxisTest, TurnedOffTheChartIsTheLinearOne) {
    run(NoIntervention);
    const std::vector<std::string> log_calls = chart_calls(640, 480);
    log_y_axis = false;
    const std::vector<std::string> linear = chart_calls(640, 480);
    EXPECT_NE(log_calls, linear);
    EXPECT_EQ(calls_starting(linear, "TextOutA(-100,"),
              (std::vector<std::string>{"TextOutA(-100,0,\"0\",1)", "TextOutA(-100,1000,\"1000\",4)"}));
}

}  // namespace
