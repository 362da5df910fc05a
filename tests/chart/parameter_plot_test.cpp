// The parameter plot on the recorder: the lines of a one-setting sweep at
// the coordinates its values give, in the run chart's frame, grid and
// labels; the heat map of a two-setting sweep in the colours of its values.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/parameter_plot.h"
#include "tests/chart/chart_fixture.h"

namespace {

std::vector<std::string> plot_calls(const ParameterPlot& plot, int width = 2400, int height = 1400) {
    HDC dc = recording_dc_create(width, height, 96);
    draw_parameter_plot(dc, 0, 0, width, height, plot);
    std::vector<std::string> calls = recording_of(dc)->calls.lines();
    DeleteDC(dc);
    return calls;
}

std::string colour_text(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(colour));
    return text;
}

// The MoveToEx/LineTo calls drawn with the first pen of the colour, up to
// its markers' brush: "M(x,y)" starts a chain, "L(x,y)" continues it.
std::vector<std::string> chain_of(const std::vector<std::string>& calls, COLORREF colour) {
    std::vector<std::string> chain;
    const std::string pen = "CreatePen(0,0," + colour_text(colour) + ")";
    auto at = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(pen, 0) == 0; });
    for (++at; at != calls.end() && at->rfind("CreateSolidBrush(", 0) != 0; ++at) {
        if (at->rfind("MoveToEx(", 0) == 0) chain.push_back("M" + at->substr(8));
        if (at->rfind("LineTo(", 0) == 0) chain.push_back("L" + at->substr(6));
    }
    return chain;
}

// A point as the chart places a value: trunc((v - min) * (length / (max - min)) + 0.5).
int place(double value, double min, double max, int length) {
    const double scale = static_cast<double>(length / (static_cast<long double>(max) - min));
    return static_cast<int>((static_cast<long double>(value) - min) * scale + 0.5L);
}

struct LineCase {
    const char* what;
    std::vector<double> swept;
    int outcome;
    std::vector<double> values;
    double axis_max;  // the outcome's axis: its largest value rounded up to 1, 2 or 5 x 10^n
};

const LineCase kLines[] = {
    {"persons", {1, 1.5, 2, 2.5, 3}, kPeakI, {0, 5000, 12000, 20000, 26000}, 50000},
    {"days on the right axis", {1, 1.5, 2, 2.5, 3}, kDayOfPeakI, {200, 120, 80, 60.25, 50}, 200},
    {"small values", {0.1, 0.2, 0.3}, kFinalS, {0.3, 0.7, 1.9}, 2},
    {"a descending sweep", {4, 3, 2}, kFinalR, {97000, 90000, 79000}, 100000},
    {"a point no number breaks the chain", {1, 2, 3, 4, 5}, kPeakB, {10, 30, NAN, 40, 45}, 50},
};

ParameterPlot line_plot(const LineCase& c) {
    ParameterPlot plot;
    plot.swept = {{"r0", "1", "3", "0.5", c.swept}};
    for (auto& column : plot.outcomes) column.assign(c.swept.size(), 0);
    plot.outcomes[c.outcome] = c.values;
    plot.shown = {c.outcome};
    return plot;
}

TEST_F(ChartTest, PlotLinesRunThroughTheValuesAtTheChartsCoordinates) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        const double low = *std::min_element(c.swept.begin(), c.swept.end());
        const double high = *std::max_element(c.swept.begin(), c.swept.end());
        std::vector<std::string> expected;
        bool joined = false;
        for (std::size_t i = 0; i < c.swept.size(); ++i) {
            if (std::isnan(c.values[i])) {
                joined = false;
                continue;
            }
            const int x = place(c.swept[i], low, high, 2000), y = place(c.values[i], 0, c.axis_max, 1000);
            expected.push_back((joined ? "L(" : "M(") + std::to_string(x) + "," + std::to_string(y) + ")");
            joined = true;
        }
        const std::vector<std::string> calls = plot_calls(line_plot(c));
        EXPECT_EQ(chain_of(calls, plot_outcome_styles[c.outcome].colour), expected);
        // The axis the outcome is read on is labelled with its top value.
        char top[32];
        std::snprintf(top, sizeof top, "%.6g", c.axis_max);
        const std::string label = std::string(",\"") + top + "\",";
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.rfind("TextOutA(", 0) == 0 && call.find(label) != std::string::npos;
        }));
    }
}

// Each outcome has its own chain in its own colour, and the legend names it.
TEST_F(ChartTest, PlotDrawsOneChainPerOutcomeWithItsLegend) {
    ParameterPlot plot = line_plot(kLines[0]);
    plot.outcomes[kFinalR] = {1000, 20000, 60000, 80000, 90000};
    plot.outcomes[kDaysReduced] = {0, 10, 20, 30, 40};
    plot.shown = {kPeakI, kFinalR, kDaysReduced};
    const std::vector<std::string> calls = plot_calls(plot);
    for (int o : plot.shown) {
        const std::vector<std::string> chain = chain_of(calls, plot_outcome_styles[o].colour);
        ASSERT_EQ(chain.size(), 5u) << plot_outcome_styles[o].name;
        EXPECT_EQ(std::count_if(chain.begin(), chain.end(), [](const std::string& s) { return s[0] == 'M'; }), 1);
    }
    for (const char* name : {"\"peak_I\"", "\"final_R\"", "\"days_reduced (days)\""})
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& c) { return c.find(name) != std::string::npos; }),
                  1)
            << name;
}

// The run chart's frame and grid, the units, the swept setting's name and
// ends, and a header naming the scheme, the settings and the sweep.
TEST_F(ChartTest, PlotSharesTheChartsFrameGridAndLabels) {
    ParameterPlot plot = line_plot(kLines[0]);
    plot.scheme = Intermittent;
    plot.fixed = {"tmax=300", "on=100"};
    const std::vector<std::string> calls = plot_calls(plot);
    const std::vector<std::string> frame = {"MoveToEx(2000,0)", "LineTo(0,0)", "LineTo(0,1000)", "LineTo(2000,1000)",
                                            "LineTo(2000,0)"};
    EXPECT_NE(std::search(calls.begin(), calls.end(), frame.begin(), frame.end()), calls.end());
    for (const char* line : {"LineTo(1000,1000)", "LineTo(2000,600)", "LineTo(10,420)", "LineTo(1990,420)"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(line)), 1) << line;
    const std::vector<std::string> texts = calls_starting(calls, "TextOutA(");
    for (const char* text :
         {"\"QUORVANE parameter plot : Intermittent intervention\"", "\"Settings: tmax=300, on=100\"",
          "\"Sweep: r0 from 1 to 3 by 0.5 (5 values)\"", "(0,-20,\"1\"", "(2000,-20,\"3\"", "\"persons\"", "\"r0\""})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(text) != std::string::npos;
        })) << text;
    // The chart font, put back and deleted at the end.
    EXPECT_EQ(calls_starting(calls, "CreateFontA(40,").size(), 1u);
    EXPECT_EQ(calls.back().rfind("DeleteObject(font#", 0), 0u);
}

// "FillRect(l,t,r,b" -> the brush's colour, for every cell-sized fill.
struct Fill {
    std::string rect;
    unsigned colour;
};

std::vector<Fill> fills(const std::vector<std::string>& calls) {
    std::vector<Fill> found;
    unsigned colour = 0;
    for (const std::string& call : calls) {
        if (call.rfind("CreateSolidBrush(", 0) == 0) colour = std::stoul(call.substr(17, 8), nullptr, 16);
        if (call.rfind("FillRect(", 0) == 0) found.push_back({call.substr(9, call.rfind(',') - 9), colour});
    }
    return found;
}

// Three values of the first setting across, two of the second up: each cell
// filled at its place in the colour of its value, the smallest dark, the
// largest bright, lighter with every larger value, grey for no number.
TEST_F(ChartTest, HeatMapCellsCarryTheColoursOfTheirValues) {
    ParameterPlot plot;
    plot.swept = {{"r0", "1", "3", "1", {1, 2, 3}}, {"on", "100", "200", "100", {100, 200}}};
    for (auto& column : plot.outcomes) column.assign(6, 0);
    // Grid order, the first setting outermost: (1,100) (1,200) (2,100) ...
    plot.outcomes[kPeakI] = {500, 100, 900, NAN, 300, 700};
    plot.shown = {kPeakI, kFinalR};
    const std::vector<Fill> cells = fills(plot_calls(plot));
    ASSERT_GE(cells.size(), 6u);
    struct Cell {
        const char* rect;  // the frame is 1800 wide beside the colour bar
        double value;
    };
    const Cell kCells[] = {{"0,500,600,0", 500},       {"0,1000,600,500", 100},  {"600,500,1200,0", 900},
                           {"600,1000,1200,500", NAN}, {"1200,500,1800,0", 300}, {"1200,1000,1800,500", 700}};
    unsigned previous_green = 0;
    std::vector<std::pair<double, unsigned>> by_value;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[i].rect, kCells[i].rect);
        if (!std::isnan(kCells[i].value)) by_value.push_back({kCells[i].value, cells[i].colour});
        else EXPECT_EQ(cells[i].colour, 0xc0c0c0u);
    }
    std::sort(by_value.begin(), by_value.end());
    EXPECT_EQ(by_value.front().second, static_cast<unsigned>(RGB(68, 1, 84)));
    EXPECT_EQ(by_value.back().second, static_cast<unsigned>(RGB(253, 231, 37)));
    for (const auto& [value, colour] : by_value) {
        EXPECT_GT(GetGValue(colour) + 1u, previous_green + 1u) << value;
        previous_green = GetGValue(colour);
    }
    // The middle value lies halfway: the middle stop.
    EXPECT_EQ(by_value[2].second, static_cast<unsigned>(RGB(33, 145, 140)));
}

// A sweep the plot cannot show draws its header and nothing that breaks.
TEST_F(ChartTest, PlotWithoutValuesDrawsItsHeaderOnly) {
    ParameterPlot plot;
    plot.shown = {kPeakI};
    const std::vector<std::string> calls = plot_calls(plot);
    EXPECT_TRUE(calls_starting(calls, "LineTo(").empty());
    EXPECT_EQ(calls_starting(calls, "TextOutA(").size(), 3u);
    plot.swept = {{"r0", "1", "2", "1", {1, 2}}};
    plot.outcomes[kPeakI] = {1};  // one value short
    EXPECT_TRUE(calls_starting(plot_calls(plot), "LineTo(").empty());
}

}  // namespace
