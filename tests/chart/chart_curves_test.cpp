// The curves and the zero line: which segments are drawn, where, and which
// are left out.
#include "tests/chart/chart_fixture.h"

namespace {

// The curve segments of one colour, as "MoveToEx(..) LineTo(..)" pairs.
std::vector<std::string> segments_of(const std::vector<std::string>& calls, const char* colour) {
    const std::vector<std::string> curves = curve_calls(calls);
    std::vector<std::string> found;
    for (size_t i = 0; i + 3 < curves.size(); ++i) {
        if (curves[i].rfind(std::string("CreatePen(0,0,") + colour, 0) == 0)
            found.push_back(curves[i + 2] + " " + curves[i + 3]);
    }
    return found;
}

size_t curve_pens(const std::vector<std::string>& calls) {
    return calls_starting(curve_calls(calls), "CreatePen(").size();
}

constexpr const char* kCyan = "0xffff00";  // S
constexpr const char* kRed = "0x0000ff";   // I

// Each drawn segment is exactly create, select, move, line, select, delete.
TEST_F(ChartTest, EachSegmentIsOnePenGroup) {
    set_column(2, {100, 200, 300});
    const std::vector<std::string> curves = curve_calls(chart_calls(2400, 1400));
    ASSERT_EQ(curves.size() % 6, 0u);
    ASSERT_GE(curves.size(), 6u);
    EXPECT_EQ(curves[0].substr(0, 14), "CreatePen(0,0,");
    const std::string pen = curves[0].substr(curves[0].find("-> ") + 3);
    EXPECT_EQ(curves[1], "SelectObject(" + pen + ") -> BLACK_PEN");
    EXPECT_EQ(curves[2].substr(0, 9), "MoveToEx(");
    EXPECT_EQ(curves[3].substr(0, 7), "LineTo(");
    EXPECT_EQ(curves[4], "SelectObject(BLACK_PEN) -> " + pen);
    EXPECT_EQ(curves[5], "DeleteObject(" + pen + ")");
}

// With the defaults a point in time lies at x = trunc(2.5 k + 0.5) and a
// value v at y = trunc(v + 0.5).
TEST_F(ChartTest, DefaultScalePlacesPointsByRounding) {
    set_column(2, {0, 1.4, 2.5, 3.49, 999.2, 1000.49});
    EXPECT_EQ(
        segments_of(chart_calls(2400, 1400), kRed),
        (std::vector<std::string>{"MoveToEx(0,0) LineTo(3,1)", "MoveToEx(3,1) LineTo(5,3)", "MoveToEx(5,3) LineTo(8,3)",
                                  "MoveToEx(8,3) LineTo(10,999)", "MoveToEx(10,999) LineTo(13,1000)"}));
}

// A value whose scaled offset lies between -1.5 and 0 truncates to 0 and is
// on the frame's edge; from -1.5 down, or from H + 0.5 up, it is outside and
// its segments go whole.
TEST_F(ChartTest, SegmentsWithAnEndOutsideTheFrameAreLeftOutWhole) {
    set_column(2, {-1.49, 10, 1000.5, 20, -1.5, 30, 1000.4999});
    EXPECT_EQ(segments_of(chart_calls(2400, 1400), kRed),
              (std::vector<std::string>{"MoveToEx(0,0) LineTo(3,10)", "MoveToEx(13,30) LineTo(15,1000)"}));
}

TEST_F(ChartTest, StepCountOneDrawsNoSegmentAndTwoDrawsOnePerSeries) {
    for (int s = 0; s < 5; ++s) set_column(s, {10, 20, 30});
    model_parameters.step_count = 1;
    EXPECT_EQ(curve_pens(chart_calls(2400, 1400)), 0u);
    model_parameters.step_count = 2;
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    EXPECT_EQ(curve_pens(calls), 5u);
    EXPECT_EQ(segments_of(calls, kCyan), std::vector<std::string>{"MoveToEx(0,10) LineTo(3,20)"});
    // The enlarged series: 10 x 10 and 10 x 20.
    EXPECT_EQ(segments_of(calls, "0x000000"), std::vector<std::string>{"MoveToEx(0,100) LineTo(3,200)"});
}

// Time outside, series inside: the five curves interleave segment by segment.
TEST_F(ChartTest, SeriesInterleaveBySegment) {
    for (int s = 0; s < 5; ++s) set_column(s, {1, 2, 3});
    const std::vector<std::string> pens = calls_starting(curve_calls(chart_calls(2400, 1400)), "CreatePen(");
    std::vector<std::string> colours;
    for (const std::string& pen : pens) colours.push_back(pen.substr(14, 8));
    EXPECT_EQ(colours, (std::vector<std::string>{"0xffff00", "0xff0000", "0x0000ff", "0x00ff00", "0x000000", "0xffff00",
                                                 "0xff0000", "0x0000ff", "0x00ff00", "0x000000"}));
}

// A real run: S starts at 99999, far above the frame, so the default chart
// has no S curve. The daily infected stay low to the end, and the last of
// their segments joins row 798 to row 799 (t = 199.75, x = 1998): the
// table's last row, t = 200, is not joined.
TEST_F(ChartTest, DefaultRunDrawsNoSCurveAndJoinsRowsUpToStepCountMinusOne) {
    run(NoIntervention);
    const std::vector<std::string> calls = chart_calls(640, 480);
    EXPECT_TRUE(segments_of(calls, kCyan).empty());
    const std::vector<std::string> daily = segments_of(calls, "0x000000");
    ASSERT_FALSE(daily.empty());
    EXPECT_LE(daily.size(), 799u);
    EXPECT_EQ(daily.back().substr(0, daily.back().find(',')), "MoveToEx(1995");
    EXPECT_EQ(daily.back().substr(daily.back().find("LineTo("), 12), "LineTo(1998,");
}

TEST_F(ChartTest, ZeroLineWhenTheRangeCrossesZero) {
    chart_scale.ymin = -500;
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    const auto frame_end = std::find(calls.begin(), calls.end(), "LineTo(2000,0)");
    ASSERT_NE(frame_end, calls.end());
    EXPECT_EQ(*(frame_end + 1), "MoveToEx(2000,333)");
    EXPECT_EQ(*(frame_end + 2), "LineTo(0,333)");
    EXPECT_EQ(*(frame_end + 3), "TextOutA(-40,333,\"0\",1)");
    EXPECT_EQ(*(frame_end + 4), "MoveToEx(20,0)");  // then the grid
    EXPECT_EQ(calls_starting(calls, "TextOutA(-100,0,"), std::vector<std::string>{"TextOutA(-100,0,\"-500\",4)"});

    // A bound of zero, or both bounds on one side, draws none.
    for (double ymin : {0.0, 10.0, -0.0}) {
        chart_scale.ymin = ymin;
        EXPECT_TRUE(calls_starting(chart_calls(2400, 1400), "TextOutA(-40,").empty()) << ymin;
    }
}

// An inverted axis keeps its first bound at the frame's left or bottom edge
// and mirrors the curves.
TEST_F(ChartTest, InvertedRangesMirrorTheCurves) {
    chart_scale = {200, 0, 1000, 0};
    set_column(2, {0, 100});
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    EXPECT_EQ(calls_starting(calls, "TextOutA(0,-20,"), std::vector<std::string>{"TextOutA(0,-20,\"200\",3)"});
    EXPECT_EQ(calls_starting(calls, "TextOutA(2000,-20,"), std::vector<std::string>{"TextOutA(2000,-20,\"0\",1)"});
    EXPECT_EQ(calls_starting(calls, "TextOutA(-100,0,"), std::vector<std::string>{"TextOutA(-100,0,\"1000\",4)"});
    // t = 0 maps to 2000 and t = 0.25 to trunc(1997.5 + 0.5); v = 0 to 1000, v = 100 to 900.
    EXPECT_EQ(segments_of(calls, kRed), std::vector<std::string>{"MoveToEx(2000,1000) LineTo(1998,900)"});
}

}  // namespace
