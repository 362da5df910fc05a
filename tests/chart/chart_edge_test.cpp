// Settings the chart must survive: empty or infinite ranges, values that are
// no numbers, texts too long for their buffers, areas beyond 32 bits. It
// still draws everything that has a place, and nothing that has none.
#include <cmath>
#include <limits>

#include "tests/chart/chart_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

size_t curve_segments(const std::vector<std::string>& calls) {
    return calls_starting(curve_calls(calls), "LineTo(").size();
}

// Everything but the curves: header, frame, grid, the seven labels and the
// legend are drawn as always.
void expect_chart_without_curves(const std::vector<std::string>& calls) {
    EXPECT_EQ(curve_segments(calls), 0u);
    EXPECT_EQ(calls_starting(calls, "TextOutA(").size(), 2u + 7u + 5u);
    EXPECT_EQ(calls_starting(calls, "LineTo(").size(), 4u + 9u + 90u * 2 + 4u + 45u * 2 + 5u);
    EXPECT_EQ(calls.back(), "DeleteObject(font#1)");
}

TEST_F(ChartTest, EmptyOrInfiniteRangesDrawEverythingButTheCurves) {
    for (int s = 0; s < 5; ++s) set_column(s, {1, 2, 3, 4});
    const ChartScale cases[] = {
        {50, 50, 0, 1000},     {0, 200, 7, 7},       {0, 0, 0, 0},      {0, kInf, 0, 1000},
        {0, 200, -kInf, kInf}, {kNaN, 200, 0, 1000}, {0, 200, 0, kNaN}, {0, 200, 0, 5e-324},
    };
    for (const ChartScale& scale : cases) {
        SCOPED_TRACE(::testing::Message() << scale.xmin << " " << scale.xmax << " " << scale.ymin << " " << scale.ymax);
        chart_scale = scale;
        const std::vector<std::string> calls = chart_calls(2400, 1400);
        expect_chart_without_curves(calls);
        EXPECT_TRUE(calls_starting(calls, "TextOutA(-40,").empty());  // no zero line either
    }
    chart_scale = {0, 0, 0, 1000};
    chart_calls(2400, 1400);
    EXPECT_TRUE(std::isnan(x_scale));
    EXPECT_EQ(y_scale, 1.0);
}

// A crossing range with an infinite bound has no usable scale: no zero line
// is computed from it.
TEST_F(ChartTest, NoZeroLineFromAnUnusableScale) {
    chart_scale = {0, 200, -kInf, 1000};
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    EXPECT_TRUE(calls_starting(calls, "TextOutA(-40,").empty());
    EXPECT_EQ(calls_starting(calls, "LineTo(0,").size(), 2u);  // the frame's own two
}

// Values that are no numbers, or that scale beyond 32 bits, never become
// coordinates: their segments are left out and the rest is drawn.
TEST_F(ChartTest, ValuesThatAreNoCoordinatesLeaveTheirSegmentsOut) {
    set_column(2, {10, kNaN, 20, 30, kInf, 40, -kInf, 50, 1e300, 60, 70});
    std::vector<std::string> drawn;
    for (const std::string& call : calls_starting(curve_calls(chart_calls(2400, 1400)), "MoveToEx("))
        drawn.push_back(call);
    // Other columns are 0 and draw along y = 0; the I segments are 20-30 and 60-70.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "MoveToEx(5,20)"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "MoveToEx(23,60)"), drawn.end());
    EXPECT_EQ(curve_segments(chart_calls(2400, 1400)), 4u * 10 + 2);

    // A range a hair wide puts every value but 0 far beyond 32 bits: the I
    // curve goes, the other series, all 0, stay on the frame's edge.
    chart_scale = {0, 200, 0, 1e-300};
    EXPECT_EQ(curve_segments(chart_calls(2400, 1400)), 4u * 10);
    // A time step that is no number places no point in time.
    chart_scale = kDefaultChartScale;
    model_parameters.dt = kNaN;
    EXPECT_EQ(curve_segments(chart_calls(2400, 1400)), 0u);
    EXPECT_EQ(to_logical_y(kNaN), kNoCoordinate);
    EXPECT_EQ(to_logical_x(1e300), kNoCoordinate);
}

// "%.0f" of 1e300 has 301 digits: a bound too long for its line is shown in
// exponent form. A header line that would overrun its buffer is cut at 255
// bytes, and what is drawn is what the buffer holds.
TEST_F(ChartTest, TextsNeverOverrunTheirBuffers) {
    chart_scale = {1e300, -1e300, -1.5e300, 1e299};
    model_parameters.r0 = 1e300;
    model_parameters.mode = Intermittent;
    model_parameters.intermittent = {1e300, -1e300, 1e300};
    model_parameters.step_count = 1;
    const std::vector<std::string> calls = chart_calls(2400, 1400);
    EXPECT_EQ(calls_starting(calls, "TextOutA(0,-20,"), std::vector<std::string>{"TextOutA(0,-20,\"1e+300\",6)"});
    EXPECT_EQ(calls_starting(calls, "TextOutA(2000,-20,"),
              std::vector<std::string>{"TextOutA(2000,-20,\"-1e+300\",7)"});
    EXPECT_EQ(calls_starting(calls, "TextOutA(-100,0,"), std::vector<std::string>{"TextOutA(-100,0,\"-1.5e+300\",9)"});
    EXPECT_EQ(calls_starting(calls, "TextOutA(-100,1000,"),
              std::vector<std::string>{"TextOutA(-100,1000,\"1e+299\",6)"});
    // A value that still fits keeps its whole form: "-" and 200 digits.
    chart_scale.xmin = -1e200;
    const std::string whole = calls_starting(chart_calls(2400, 1400), "TextOutA(0,-20,")[0];
    EXPECT_EQ(whole.substr(0, 24), "TextOutA(0,-20,\"-9999999");
    EXPECT_EQ(whole.substr(whole.rfind(',')), ",201)");

    const std::vector<std::string> header = calls_starting(calls, "TextOutA(0,");
    ASSERT_GE(header.size(), 2u);
    for (int line = 0; line < 2; ++line) {
        const std::string& call = header[line];
        EXPECT_EQ(call.substr(call.rfind(',')), ",255)") << call;
        const size_t quote = call.find('"');
        EXPECT_EQ(call.rfind('"') - quote - 1, 255u) << call;
    }
    EXPECT_EQ(header[0].rfind("TextOutA(0,1149,\"QUORVANE : R_0 =1000000000", 0), 0u) << header[0];
    EXPECT_EQ(header[1].rfind("TextOutA(0,1102,\"Intermittent intervention: Reduction =1000000000", 0), 0u)
        << header[1];
}

// Only the width and the height's magnitude count; extreme rectangles do not
// overflow, they are held at the largest extent.
TEST_F(ChartTest, AreaIsWidthAndMagnitudeOfHeight) {
    model_parameters.step_count = 1;
    HDC dc = recording_dc_create(800, 600, 96);
    draw_chart(dc, 0, 0, 787, -1113);  // a 96 dpi page rectangle
    draw_chart(dc, 100, 50, 887, 1163);
    draw_chart(dc, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN);
    const std::vector<std::string> extents = calls_starting(recording_of(dc)->calls.lines(), "SetViewportExtEx(");
    EXPECT_EQ(extents, (std::vector<std::string>{"SetViewportExtEx(787,-1113)", "SetViewportExtEx(787,-1113)",
                                                 "SetViewportExtEx(2147483647,-2147483647)"}));
    DeleteDC(dc);
}

// The chart leaves the context in isotropic mode with the stock font and the
// pen it found, and every object it made deleted.
TEST_F(ChartTest, LeavesTheContextAsDescribedAndDeletesWhatItMade) {
    run(OneTime);
    HDC dc = recording_dc_create(1024, 768, 96);
    HPEN entry = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    SelectObject(dc, entry);
    draw_chart(dc, 0, 0, 1024, 768);
    EXPECT_EQ(SetMapMode(dc, MM_ISOTROPIC), MM_ISOTROPIC);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), entry);
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(DEVICE_DEFAULT_FONT));
    const std::vector<std::string>& calls = recording_of(dc)->calls.lines();
    EXPECT_EQ(calls_starting(calls, "CreatePen(").size() - 1, calls_starting(calls, "DeleteObject(pen#").size());
    for (const std::string& call : calls) EXPECT_EQ(call.find("FALSE"), std::string::npos) << call;
    EXPECT_TRUE(DeleteObject(entry));
    DeleteDC(dc);
}

// equation_count + 1 series, never more than the five styles and columns,
// and no overflow at the ends of its range.
TEST_F(ChartTest, SeriesCountIsEquationCountPlusOneHeldToFive) {
    const struct {
        int32_t equation_count;
        size_t series;
    } cases[] = {{INT32_MIN, 0}, {-1, 0}, {0, 1}, {2, 3}, {4, 5}, {5, 5}, {INT32_MAX, 5}};
    for (int s = 0; s < 5; ++s) set_column(s, {1, 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation_count);
        model_parameters.equation_count = c.equation_count;
        const std::vector<std::string> calls = chart_calls(2400, 1400);
        EXPECT_EQ(calls_starting(calls, "TextOutA(1620,").size(), c.series);
        EXPECT_EQ(calls_starting(calls, "CreatePen(").size(), 2 * c.series);  // legend and one segment each
    }
}

TEST_F(ChartTest, ColoursAreBlackUntilInitialised) {
    for (SeriesStyle& style : series_styles) style.colour = 0;
    model_parameters.step_count = 1;
    for (const std::string& pen : calls_starting(chart_calls(2400, 1400), "CreatePen("))
        EXPECT_EQ(pen.substr(0, 23), "CreatePen(0,0,0x000000)");
    init_series_colours();
    EXPECT_EQ(series_styles[0].colour, 0xFFFF00u);
    EXPECT_EQ(series_styles[4].colour, 0x000000u);
    EXPECT_EQ(std::string(series_styles[4].name).size(), 19u);
}

}  // namespace
