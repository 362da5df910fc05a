// The logarithmic y axis: which decades it covers, where its grid rows and
// labels lie, and which values it leaves out. Positions are worked out from
// the drawing steps: decade d of n lies at d * 1000 / n, a value v at
// trunc(log10(v / 10^lowest) * (1000 / n) + 0.5).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chart/log_axis.h"
#include "tests/chart/chart_fixture.h"

namespace {

class LogAxisTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        overlays.log_y_axis = true;
    }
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
        {0, 1000, true, 0, 3},
        {0, 100000, true, 0, 5},
        {5, 1000, true, 0, 3},
        {10, 1000, true, 1, 2},
        {150, 99999, true, 2, 3},
        {-500, 1001, true, 0, 4},
        {0, 1, true, 0, 1},
        {0, 0.5, true, 0, 1},
        {1000, 10, true, 3, 1},
        {1e300, 1e308, true, 300, 9},
        {0, 0, false, 0, 0},
        {0, -5, false, 0, 0},
        {0, NAN, false, 0, 0},
        {0, INFINITY, false, 0, 0},
        {NAN, 100, true, 0, 2},
        // A y min below 1 but above 0 starts at its own decade.
        {0.01, 1000, true, -2, 5},
        {0.5, 100, true, -1, 3},
        {1e-6, 10, true, -6, 7},
        {0.003, 0.2, true, -3, 3},
        {5e-324, 1, true, -324, 324},
        {-0.01, 1000, true, 0, 3},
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
            const int y = static_cast<int>(d * (1000.0 / 3) + 0.5);  // rounded as the curves' values are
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
                                        "TextOutA(-100,667,\"100\",3)", "TextOutA(-100,1000,\"1000\",4)"}));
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
    overlays.log_y_axis = false;
    const std::vector<std::string> linear = chart_calls(640, 480);
    EXPECT_NE(log_calls, linear);
    EXPECT_EQ(calls_starting(linear, "TextOutA(-100,"),
              (std::vector<std::string>{"TextOutA(-100,0,\"0\",1)", "TextOutA(-100,1000,\"1000\",4)"}));
}

// Rows, ticks and labels of the decades lie where the curves draw the
// decades' values: the logical y of 10^k is the same for a grid row and for
// a curve through 10^k, whatever the frame's height.
TEST_F(LogAxisTest, DecadeRowsAndLabelsSitWhereTheCurvesDrawTheirValues) {
    const struct {
        int width, height;
        double ymin, ymax;
    } cases[] = {{2400, 1400, 0, 1000}, {640, 480, 0, 100000}, {1000, 700, 0.01, 100000}, {777, 555, 2, 70000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.ymin << " .. " << c.ymax);
        chart_scale.ymin = c.ymin;
        chart_scale.ymax = c.ymax;
        const std::vector<std::string> calls = chart_calls(c.width, c.height);  // sets the scales
        DecadeRange range;
        ASSERT_TRUE(log_decades(c.ymin, c.ymax, &range));
        const std::vector<std::string> labels = calls_starting(calls, "TextOutA(-");
        for (int d = 1; d < range.count; ++d) {
            const int y = to_logical_y(std::pow(10.0, range.lowest + d), value_axis(true));
            const std::string at = std::to_string(y);
            EXPECT_NE(std::find(calls.begin(), calls.end(), "MoveToEx(0," + at + ")"), calls.end()) << "row " << d;
            bool labelled = false;
            for (const std::string& label : labels) labelled |= label.find("," + at + ",\"") != std::string::npos;
            EXPECT_TRUE(labelled || range.count > 10) << "label " << d << " at " << at;
        }
    }
}

// The recorder's monospace chart font is three fifths of its 40-unit cell
// wide: a text ends at x + characters * 24.
constexpr int kCharWidth = 24;

// Characters a TextOutA call shows: its byte count, less one for each
// two-byte multiplication sign.
int shown_length(const std::string& call) {
    int length = std::atoi(call.c_str() + call.rfind(',') + 1);
    for (size_t at = call.find("\\x81"); at != std::string::npos; at = call.find("\\x81", at + 1)) --length;
    return length;
}

// A y min below 1 shows the decades down to it, labelled as decimals; the
// longest labels keep clear of the frame; and the legend is drawn once more
// after the curves, over a white box that holds every row, so that S and R
// along the top do not strike through it.
TEST_F(LogAxisTest, SmallDecadesLongLabelsAndTheLegendOverTheCurves) {
    run(NoIntervention);
    chart_scale.ymin = 0.01;
    chart_scale.ymax = 100000;
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    std::vector<std::string> decade_labels;
    for (const std::string& label : calls_starting(calls, "TextOutA(-")) {
        if (label.find("persons") != std::string::npos || label.find("/100K") != std::string::npos) continue;
        decade_labels.push_back(label.substr(label.find('"')));
        const int x = std::atoi(label.c_str() + std::strlen("TextOutA("));
        EXPECT_LT(x + shown_length(label) * kCharWidth, 0) << label << " reaches the frame";
    }
    EXPECT_EQ(decade_labels, (std::vector<std::string>{"\"0.01\",4)", "\"0.1\",3)", "\"1\",1)", "\"10\",2)",
                                                       "\"100\",3)", "\"1000\",4)", "\"10000\",5)", "\"100000\",6)"}));

    // After the curves: a white box, then the legend's five rows inside it,
    // and nothing else.
    const auto fill = std::find_if(calls.begin(), calls.end(),
                                   [](const std::string& call) { return call.rfind("FillRect(", 0) == 0; });
    ASSERT_NE(fill, calls.end());
    const std::vector<std::string> after(fill + 1, calls.end());
    const std::vector<std::string> before(calls.begin(), fill);
    EXPECT_GT(calls_starting(before, "LineTo(").size(), 100u) << "the curves come first";
    EXPECT_EQ(calls_starting(after, "LineTo(").size(), 5u);
    int left, top, right, bottom;
    ASSERT_EQ(std::sscanf(fill->c_str(), "FillRect(%d,%d,%d,%d,", &left, &top, &right, &bottom), 4);
    const std::vector<std::string> names = calls_starting(after, "TextOutA(");
    ASSERT_EQ(names.size(), 5u);
    for (const std::string& name : names) {
        int x, y;
        ASSERT_EQ(std::sscanf(name.c_str(), "TextOutA(%d,%d,", &x, &y), 2);
        EXPECT_GE(x, left) << name;
        EXPECT_LE(std::min(x + shown_length(name) * kCharWidth, 2000), right) << name;  // short of the frame
        EXPECT_LE(y, top) << name;
        EXPECT_GE(y - 40, bottom) << name;  // the text cell reaches 40 units down
    }
    for (const std::string& line : calls_starting(after, "MoveToEx(")) {
        int x, y;
        ASSERT_EQ(std::sscanf(line.c_str(), "MoveToEx(%d,%d)", &x, &y), 2);
        EXPECT_GE(x, left) << line;
        EXPECT_LT(y, top) << line;
        EXPECT_GT(y, bottom) << line;
    }
}

}  // namespace
