// Real runs drawn whole: every call of the chart, rebuilt here from the
// drawing steps and the run's table (integer grid, literal texts, each curve
// point from its formula), under the default schemes and changed scales; and
// the points where the rounding rules decide, worked out by hand.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "tests/chart/chart_fixture.h"

namespace {

const char* const kFirstLine =
    "TextOutA(0,1149,\"QUORVANE : R_0 =  2.50,  Latent period =  2.40,  Infectious period =   2.40 \",76)";

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// A point in time or a value to a logical coordinate: the difference and the
// product in extended precision, + 0.5, truncated toward zero; false when it
// is no 32-bit coordinate.
bool logical(double value, double low, double scale, int* out) {
    const long double place = (static_cast<long double>(value) - low) * scale + 0.5L;
    if (!(place > -2147483649.0L && place < 2147483648.0L)) return false;
    *out = static_cast<int>(place);
    return true;
}

// The whole call sequence the drawing steps give for the current settings
// and table, with the header's texts after its first line given literally.
std::vector<std::string> expected_calls(int width, int height, int tm_height, const std::vector<std::string>& header) {
    const ChartScale& c = chart_scale;
    const double x_scale = 2000 / (c.xmax - c.xmin), y_scale = 1000 / (c.ymax - c.ymin);
    const int l = (6 * tm_height - 1) / 5;  // the largest integer below 6/5 tm_height, tm_height > 0
    std::vector<std::string> calls = {"GetStockObject(14) -> DEVICE_DEFAULT_FONT",
                                      "SelectObject(DEVICE_DEFAULT_FONT) -> SYSTEM_FONT",
                                      "SetMapMode(7) -> 1",
                                      "SetWindowExtEx(2400,1400)",
                                      format("SetViewportExtEx(%d,%d)", width, -height),
                                      "SetWindowOrgEx(-200,1200)",
                                      "CreateFontA(40,0,0,0,400,0,0,0,1,0,0,2,49,NULL) -> font#1",
                                      "SelectObject(font#1) -> DEVICE_DEFAULT_FONT",
                                      format("GetTextMetricsA() -> tmHeight=%d", tm_height),
                                      kFirstLine};
    for (size_t i = 0; i < header.size(); ++i)
        calls.push_back(format("TextOutA(0,%d,\"%s\",%zu)", 1149 - l * static_cast<int>(i + 1), header[i].c_str(),
                               header[i].size()));
    for (const char* frame :
         {"MoveToEx(2000,0)", "LineTo(0,0)", "LineTo(0,1000)", "LineTo(2000,1000)", "LineTo(2000,0)"})
        calls.push_back(frame);
    int y0 = 0;
    if (c.ymin * c.ymax < 0 && logical(0, c.ymin, y_scale, &y0)) {
        calls.push_back(format("MoveToEx(2000,%d)", y0));
        calls.push_back(format("LineTo(0,%d)", y0));
        calls.push_back(format("TextOutA(-40,%d,\"0\",1)", y0));
    }
    // Ticks at both edges, or a full line at every tenth step.
    const std::vector<const char*> x_tick = {"MoveToEx(%d,0)", "LineTo(%d,10)", "MoveToEx(%d,1000)", "LineTo(%d,990)"};
    const std::vector<const char*> x_line = {"MoveToEx(%d,0)", "LineTo(%d,1000)"};
    const std::vector<const char*> y_tick = {"MoveToEx(0,%d)", "LineTo(10,%d)", "MoveToEx(2000,%d)", "LineTo(1990,%d)"};
    const std::vector<const char*> y_line = {"MoveToEx(0,%d)", "LineTo(2000,%d)"};
    for (int x = 20; x < 2000; x += 20)
        for (const char* move : x % 200 ? x_tick : x_line) calls.push_back(format(move, x));
    for (int y = 20; y < 1000; y += 20)
        for (const char* move : y % 200 ? y_tick : y_line) calls.push_back(format(move, y));
    const std::string bounds[] = {format("%.0f", c.xmin), format("%.0f", c.xmax), format("%.0f", c.ymin),
                                  format("%.0f", c.ymax)};
    calls.push_back(format("TextOutA(0,-20,\"%s\",%zu)", bounds[0].c_str(), bounds[0].size()));
    calls.push_back(format("TextOutA(2000,-20,\"%s\",%zu)", bounds[1].c_str(), bounds[1].size()));
    calls.push_back(format("TextOutA(-100,0,\"%s\",%zu)", bounds[2].c_str(), bounds[2].size()));
    calls.push_back(format("TextOutA(-100,1000,\"%s\",%zu)", bounds[3].c_str(), bounds[3].size()));
    calls.push_back("TextOutA(-160,500,\"persons\",7)");
    calls.push_back("TextOutA(-160,460,\"  /100K\",7)");
    calls.push_back("TextOutA(900,-20,\"days\",4)");

    const unsigned colours[] = {0xffff00, 0xff0000, 0x0000ff, 0x00ff00, 0x000000};
    const char* const names[] = {"\"Susceptible\",11", "\"Exposed\",7", "\"Infectious\",10", "\"Recovered\",9",
                                 "\"Daily infected \\x81~10\",19"};
    int pen = 0;
    auto pen_group = [&](int s, const std::string& move, const std::string& line, const std::string& text) {
        ++pen;
        calls.push_back(format("CreatePen(0,0,0x%06x) -> pen#%d", colours[s], pen));
        calls.push_back(format("SelectObject(pen#%d) -> BLACK_PEN", pen));
        calls.push_back(move);
        calls.push_back(line);
        if (!text.empty()) calls.push_back(text);
        calls.push_back(format("SelectObject(BLACK_PEN) -> pen#%d", pen));
        calls.push_back(format("DeleteObject(pen#%d)", pen));
    };
    for (int s = 0, y = 1000 - l / 2; s < 5; ++s, y -= l)
        pen_group(s, format("MoveToEx(1500,%d)", y - l / 2), format("LineTo(1600,%d)", y - l / 2),
                  format("TextOutA(1620,%d,%s)", y, names[s]));

    const double dt = model_parameters.dt;
    for (int k = 1; k < model_parameters.step_count; ++k) {
        int x0 = 0, x1 = 0;
        const bool times = logical(static_cast<double>((k - 1) * static_cast<long double>(dt)), c.xmin, x_scale, &x0) &&
                           logical(static_cast<double>(k * static_cast<long double>(dt)), c.xmin, x_scale, &x1);
        for (int s = 0; s < 5; ++s) {
            const double factor = s == 4 ? 10 : 1;
            const double u0 = static_cast<double>(factor * static_cast<long double>(result_table.rows[k - 1][s]));
            const double u1 = static_cast<double>(factor * static_cast<long double>(result_table.rows[k][s]));
            int v0 = 0, v1 = 0;
            if (!times || !logical(u0, c.ymin, y_scale, &v0) || !logical(u1, c.ymin, y_scale, &v1)) continue;
            if (x0 < 0 || x0 > 2000 || x1 < 0 || x1 > 2000 || v0 < 0 || v0 > 1000 || v1 < 0 || v1 > 1000) continue;
            pen_group(s, format("MoveToEx(%d,%d)", x0, v0), format("LineTo(%d,%d)", x1, v1), "");
        }
    }
    calls.push_back("SelectObject(DEVICE_DEFAULT_FONT) -> font#1");
    calls.push_back("DeleteObject(font#1)");
    return calls;
}

int reported_tm_height(const std::vector<std::string>& calls) {
    int tm_height = 0;
    std::sscanf(calls.at(8).c_str(), "GetTextMetricsA() -> tmHeight=%d", &tm_height);
    return tm_height;
}

// Compared line by line so that a difference names its line.
void expect_calls(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

struct RunCase {
    const char* name;
    InterventionMode mode;
    int step_count;
    ChartScale scale;
    std::vector<std::string> header;  // after the first line
    // Calls worked out by hand that the drawing must contain, or must not.
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

const RunCase kRunCases[] = {
    // The same as the reference transcript, rebuilt here.
    {"Default", NoIntervention, 800, kDefaultChartScale, {"No intervention."}, {"MoveToEx(0,1)"}, {}},
    {"DefaultOneTime",
     OneTime,
     800,
     kDefaultChartScale,
     {"One-time intervention : (redct,from,to) = 1(0.800,  10.0,  70.0) : 2(0.000,  70.0,  70.0) :",
      "   3(0.000,  70.0,  70.0) : 4(0.000,  70.0,  70.0) : 5(0.000,  70.0,  70.0)"},
     // E starts at 1: (0, 1); the last segment joins t = 199.5 and 199.75.
     {"CreatePen(0,0,0xff0000) -> pen#6", "MoveToEx(0,1)", "MoveToEx(1995,"},
     {}},
    {"DefaultIntermittent",
     Intermittent,
     800,
     kDefaultChartScale,
     {"Intermittent intervention: Reduction =80.000%,  On-threshold =350.00,  Off-threshold = 50.00 "},
     {"MoveToEx(0,1)", "MoveToEx(1995,"},
     {}},
    // t = 200 lies at 2000.5 and is drawn at 2000; from t = 200.25 (2003) on
    // every segment is past the frame's right edge and left out.
    {"PastTheRightEdge",
     NoIntervention,
     1600,
     kDefaultChartScale,
     {"No intervention."},
     {"MoveToEx(1998,"},
     {"LineTo(2003,"}},
    // 20 units a day: t = k / 4 lies at 5k, and t = 100 at the right edge; a
    // value v at trunc(2v + 0.5).
    {"HalfTheDaysAndHalfTheValues",
     NoIntervention,
     800,
     {0, 100, 0, 500},
     {"No intervention."},
     {"MoveToEx(0,2)", "LineTo(5,", "MoveToEx(1995,"},
     {"LineTo(2005,"}},
    // 1000 / 1200 units per person: 0 lies at trunc(166.67 + 0.5) = 167, where
    // the zero line runs, and the compartments at 0 start on it.
    {"ZeroLineAmongTheCurves",
     NoIntervention,
     800,
     {0, 200, -200, 1000},
     {"No intervention."},
     {"MoveToEx(2000,167)", "TextOutA(-40,167,\"0\",1)", "MoveToEx(0,167)", "TextOutA(-100,0,\"-200\",4)"},
     {}},
    // Mirrored: t = 0 at 2000, t = 0.25 at trunc(1997.5 + 0.5) = 1998; a
    // value v at trunc(1000.5 - v), so E = 1 at 999 and I = 0 at 1000.
    {"InvertedRanges",
     NoIntervention,
     800,
     {200, 0, 1000, 0},
     {"No intervention."},
     {"MoveToEx(2000,999)", "MoveToEx(2000,1000)", "TextOutA(0,-20,\"200\",3)", "TextOutA(-100,1000,\"0\",1)"},
     {}},
};

class ChartRun : public ChartTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ChartRun, DrawsEveryCallTheStepsGive) {
    const RunCase& c = GetParam();
    model_parameters.step_count = c.step_count;
    chart_scale = c.scale;
    run(c.mode);
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> calls = chart_calls(width, height);
        expect_calls(calls, expected_calls(width, height, reported_tm_height(calls), c.header));
        for (const std::string& call : c.present) {
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& got) {
                return got.rfind(call, 0) == 0;
            })) << call;
        }
        for (const std::string& call : c.absent) {
            EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [&](const std::string& got) {
                return got.rfind(call, 0) == 0;
            })) << call;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ChartRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Truncation toward zero with y_min above 0: a value whose place lies
// between -1 and 0 (before the + 0.5: between -1.5 and -0.5) is drawn at 0,
// one whose place is -1.5 or lower is out.
//   y_min 1.2: scale 1000 / 998.8 = 1.0012015; v = 0:  -1.2014 + 0.5 = -0.70 -> 0
//                                              v = -0.3: -1.5018 + 0.5 = -1.00 -> out
//   y_min 2:   scale 1000 / 998 = 1.0020040;   v = 0.6: -1.4028 + 0.5 = -0.90 -> 0
//                                              v = 0.5: -1.5030 + 0.5 = -1.003 -> out
//                                              v = 3:    1.0020 + 0.5 =  1.50 -> 1
TEST_F(ChartTest, TruncationTowardZeroAtAShiftedYMin) {
    const struct {
        double ymin;
        double value;
        const char* segment;  // from (0, place of value) to (3, place of 10); "" when out
    } cases[] = {
        {1.2, 0, "MoveToEx(0,0) LineTo(3,9)"}, {1.2, -0.3, ""}, {2, 0.6, "MoveToEx(0,0) LineTo(3,8)"}, {2, 0.5, ""},
        {2, 3, "MoveToEx(0,1) LineTo(3,8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ymin << " " << c.value);
        chart_scale.ymin = c.ymin;
        set_column(2, {c.value, 10});
        const std::vector<std::string> curves = curve_calls(chart_calls(2400, 1400));
        std::vector<std::string> red;
        for (size_t i = 0; i + 3 < curves.size(); ++i)
            if (curves[i].rfind("CreatePen(0,0,0x0000ff)", 0) == 0) red.push_back(curves[i + 2] + " " + curves[i + 3]);
        EXPECT_EQ(red, c.segment[0] ? std::vector<std::string>{c.segment} : std::vector<std::string>{});
    }
}

// With a range of 3000 (or 6000 days) the scale is the double nearest 1/3,
// a little below it. 1.5 x that is 2^-55 below 0.5: in extended precision
// the place stays below 1 and truncates to 0, where double arithmetic would
// round the product to 0.5 and give 1. Likewise 4.5 gives 1, not 2.
TEST_F(ChartTest, ExtendedPrecisionDecidesAPlaceOnAHalf) {
    chart_scale = {0, 6000, 0, 3000};
    model_parameters.dt = 1.5;  // t = 0, 1.5, 3
    set_column(2, {1.5, 4.5, 4.5});
    const std::vector<std::string> moves = calls_starting(curve_calls(chart_calls(2400, 1400)), "MoveToEx(");
    const std::vector<std::string> lines = calls_starting(curve_calls(chart_calls(2400, 1400)), "LineTo(");
    // Every other column is 0 and lies at 0; the I column's segments:
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(moves[2], "MoveToEx(0,0)");  // (t 0, v 1.5)
    EXPECT_EQ(lines[2], "LineTo(0,1)");    // t 1.5 -> 0 as well; v 4.5 -> 1
    EXPECT_EQ(lines[7], "LineTo(1,1)");    // t 3 -> trunc(1 - 2^-54 + 0.5) = 1
}

// A page rectangle (8.2 x 11.6 inches at 600 dpi, height negative as printing
// passes it) realises the chart font at the same 40 units as a 1024 x 768
// window, and every logical call is the same; only the viewport differs.
TEST_F(ChartTest, APrintedPageGivesTheLogicalCallsOfAWindow) {
    run(OneTime);
    const std::vector<std::string> window = chart_calls(1024, 768);
    HDC dc = recording_dc_create(4920, 6960, 600);
    draw_chart(dc, 0, 0, 4920, -6960);
    std::vector<std::string> page = recording_of(dc)->calls.lines();
    DeleteDC(dc);
    ASSERT_EQ(page.size(), window.size());
    EXPECT_EQ(page[4], "SetViewportExtEx(4920,-6960)");
    EXPECT_EQ(window[4], "SetViewportExtEx(1024,-768)");
    page[4] = window[4];
    EXPECT_EQ(page[8], "GetTextMetricsA() -> tmHeight=40");
    expect_calls(page, window);
}

}  // namespace
