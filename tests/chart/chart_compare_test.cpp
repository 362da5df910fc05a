// The chart comparing two runs: today's calls with two insertions, the
// dotted legend row after the series' rows and the earlier run's dotted
// curves before the current ones, under the same frame test: the same
// segments, joined into one Polyline per stretch so that the dots run along
// the curve.
#include <cstdio>
#include <map>
#include <tuple>
#include <regex>
#include <set>
#include <sstream>

#include "tests/chart/chart_fixture.h"

namespace {

ResultTable earlier;

// Pen numbers shift when pens are added; the calls themselves must not.
std::vector<std::string> without_pen_numbers(std::vector<std::string> calls) {
    static const std::regex pen_number("pen#[0-9]+");
    for (std::string& call : calls) call = std::regex_replace(call, pen_number, "pen#");
    return calls;
}

using Segment = std::tuple<int, int, int, int>;
using SegmentsByPen = std::map<std::string, std::set<Segment>>;

// The segments of per-segment curves: CreatePen, SelectObject, MoveToEx,
// LineTo, by the pen's colour.
SegmentsByPen segments_of_lines(const std::vector<std::string>& calls) {
    SegmentsByPen segments;
    for (size_t i = 0; i + 3 < calls.size(); ++i) {
        if (calls[i].rfind("CreatePen(0,0,", 0) != 0) continue;
        int x0, y0, x1, y1;
        std::sscanf(calls[i + 2].c_str(), "MoveToEx(%d,%d)", &x0, &y0);
        std::sscanf(calls[i + 3].c_str(), "LineTo(%d,%d)", &x1, &y1);
        segments[calls[i].substr(14, 8)].insert({x0, y0, x1, y1});
    }
    return segments;
}

// The segments of Polylines, each in the dotted pen selected for it; false
// when a call between them is anything else.
bool segments_of_polylines(const std::vector<std::string>& calls, SegmentsByPen* segments) {
    for (size_t i = 0; i < calls.size(); i += 5) {
        if (i + 4 >= calls.size() || calls[i].rfind("CreatePen(2,0,", 0) != 0 ||
            calls[i + 2].rfind("Polyline(", 0) != 0 || calls[i + 4].rfind("DeleteObject(pen#", 0) != 0)
            return false;
        std::istringstream points(calls[i + 2].substr(calls[i + 2].find(':') + 1));
        std::vector<std::pair<int, int>> line;
        for (std::string point; points >> point;) {
            int x, y;
            std::sscanf(point.c_str(), "%d,%d", &x, &y);
            line.push_back({x, y});
        }
        if (line.size() < 2) return false;
        for (size_t p = 1; p < line.size(); ++p)
            (*segments)[calls[i].substr(14, 8)].insert(
                {line[p - 1].first, line[p - 1].second, line[p].first, line[p].second});
    }
    return true;
}

using ChartCompareTest = ChartTest;

TEST_F(ChartCompareTest, EarlierRunIsDrawnDottedBetweenTheLegendAndTheCurves) {
    // The earlier run: intermittent, longer, with every segment it draws.
    model_parameters.step_count = 1000;
    run(Intermittent);
    const std::vector<std::string> earlier_alone = curve_calls(chart_calls(640, 480));
    ASSERT_FALSE(earlier_alone.empty());
    earlier = result_table;

    model_parameters.step_count = 800;
    run(NoIntervention);
    const std::vector<std::string> today = chart_calls(640, 480);
    overlays.compared_run = {&earlier, 1000, 0.25};
    const std::vector<std::string> compared = chart_calls(640, 480);

    // Where the legend ends: the fifth pen deleted before the curves.
    const std::vector<std::string> curves = curve_calls(today);
    const size_t legend_end = today.size() - curves.size() - 2;
    const int line_height = 1149 - std::stoi(calls_starting(today, "TextOutA(0,")[1].substr(11));
    const int y = 1000 - line_height / 2 - 5 * line_height;

    std::vector<std::string> expected(today.begin(), today.begin() + static_cast<long>(legend_end));
    const std::vector<std::string> legend_row = {
        "CreatePen(2,0,0x000000) -> pen#",
        "SelectObject(pen#) -> BLACK_PEN",
        "MoveToEx(1500," + std::to_string(y - line_height / 2) + ")",
        "LineTo(1600," + std::to_string(y - line_height / 2) + ")",
        "TextOutA(1620," + std::to_string(y) + ",\"Previous run\",12)",
        "SelectObject(BLACK_PEN) -> pen#",
        "DeleteObject(pen#)",
    };
    expected.insert(expected.end(), legend_row.begin(), legend_row.end());
    expected.push_back("GetDeviceCaps(88) -> 96");  // a screen: cosmetic dots
    const auto cut = [](const std::vector<std::string>& calls, size_t from, size_t count) {
        return std::vector<std::string>(calls.begin() + static_cast<long>(from),
                                        calls.begin() + static_cast<long>(from + count));
    };
    const size_t earlier_size = compared.size() - today.size() - legend_row.size() - 1;
    ASSERT_LT(earlier_size, compared.size());
    EXPECT_EQ(without_pen_numbers(cut(compared, 0, expected.size())), without_pen_numbers(expected));
    EXPECT_EQ(without_pen_numbers(cut(compared, expected.size() + earlier_size, today.size() - legend_end)),
              without_pen_numbers(cut(today, legend_end, today.size() - legend_end)));
    // The earlier run's curves: every segment it draws alone, and only those.
    SegmentsByPen dotted;
    ASSERT_TRUE(segments_of_polylines(cut(compared, expected.size(), earlier_size), &dotted));
    EXPECT_EQ(dotted, segments_of_lines(earlier_alone));
}

}  // namespace
