// The chart comparing two runs: today's calls with two insertions, the
// dotted legend row after the series' rows and the earlier run's dotted
// segments before the current curves, under the same frame test.
#include <regex>

#include "chart/compared_run.h"
#include "tests/chart/chart_fixture.h"

namespace {

ResultTable earlier;

// Pen numbers shift when pens are added; the calls themselves must not.
std::vector<std::string> without_pen_numbers(std::vector<std::string> calls) {
    static const std::regex pen_number("pen#[0-9]+");
    for (std::string& call : calls) call = std::regex_replace(call, pen_number, "pen#");
    return calls;
}

std::vector<std::string> dotted(std::vector<std::string> calls) {
    for (std::string& call : calls)
        if (call.rfind("CreatePen(0,", 0) == 0) call.replace(0, 12, "CreatePen(2,");
    return calls;
}

class ChartCompareTest : public ChartTest {
protected:
    void TearDown() override { compared_run = {}; }
};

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
    compared_run = {&earlier, 1000, 0.25};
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
    const std::vector<std::string> earlier_dotted = dotted(earlier_alone);
    expected.insert(expected.end(), earlier_dotted.begin(), earlier_dotted.end());
    expected.insert(expected.end(), today.begin() + static_cast<long>(legend_end), today.end());
    EXPECT_EQ(without_pen_numbers(compared), without_pen_numbers(expected));
}

}  // namespace
