// The header, the line height and the mapping: texts, positions and the
// extended-precision results (1149, 2400 x 1400, L).
#include "chart/chart_parts.h"
#include "tests/chart/chart_fixture.h"

namespace {

struct HeaderCase {
    const char* name;
    InterventionMode mode;
    std::vector<std::string> lines;
};

class ChartHeader : public ChartTest, public ::testing::WithParamInterface<HeaderCase> {};

// At 640 x 480 the chart font comes out 41 units high, so L = 49.
TEST_P(ChartHeader, ShowsTheSettingsOfTheScheme) {
    model_parameters.mode = GetParam().mode;
    const std::vector<std::string> texts = calls_starting(chart_calls(640, 480), "TextOutA(");
    ASSERT_GE(texts.size(), GetParam().lines.size());
    for (size_t i = 0; i < GetParam().lines.size(); ++i) EXPECT_EQ(texts[i], GetParam().lines[i]);
    // The frame's first label follows straight after the header.
    EXPECT_EQ(texts[GetParam().lines.size()], "TextOutA(0,-20,\"0\",1)");
}

const char* const kFirstLine =
    "TextOutA(0,1149,\"QUORVANE : R_0 =  2.50,  Latent period =  2.40,  Infectious period =   2.40 \",76)";

INSTANTIATE_TEST_SUITE_P(
    Schemes, ChartHeader,
    ::testing::Values(
        HeaderCase{"NoIntervention", NoIntervention, {kFirstLine, "TextOutA(0,1100,\"No intervention.\",16)"}},
        HeaderCase{"OneTime",
                   OneTime,
                   {kFirstLine,
                    "TextOutA(0,1100,\"One-time intervention : (redct,from,to) = 1(0.800,  10.0,  70.0) : "
                    "2(0.000,  70.0,  70.0) :\",91)",
                    "TextOutA(0,1051,\"   3(0.000,  70.0,  70.0) : 4(0.000,  70.0,  70.0) : "
                    "5(0.000,  70.0,  70.0)\",75)"}},
        HeaderCase{"Intermittent",
                   Intermittent,
                   {kFirstLine,
                    "TextOutA(0,1100,\"Intermittent intervention: Reduction =80.000%,  On-threshold =350.00,  "
                    "Off-threshold = 50.00 \",93)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The mapping values and the header's y come from products kept in
// extended precision: 2.4 x 1000 passes through a double and is exactly
// 2400, while 1.15 x 1000 stays below 1150 and truncates to 1149.
TEST_F(ChartTest, MappingIs2400By1400AtMinus200And1200WithTheHeaderAt1149) {
    model_parameters.mode = NoIntervention;
    const std::vector<std::string> calls = chart_calls(1024, 768);
    const std::vector<std::string> opening(calls.begin(), calls.begin() + 9);
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "GetStockObject(14) -> DEVICE_DEFAULT_FONT",
                           "SelectObject(DEVICE_DEFAULT_FONT) -> SYSTEM_FONT",
                           "SetMapMode(7) -> 1",
                           "SetWindowExtEx(2400,1400)",
                           "SetViewportExtEx(1024,-768)",
                           "SetWindowOrgEx(-200,1200)",
                           "CreateFontA(40,0,0,0,400,0,0,0,1,0,0,2,49,NULL) -> font#1",
                           "SelectObject(font#1) -> DEVICE_DEFAULT_FONT",
                           "GetTextMetricsA() -> tmHeight=40",
                       }));
    EXPECT_EQ(calls[9].substr(0, 16), "TextOutA(0,1149,");
    EXPECT_EQ(calls[10], "TextOutA(0,1102,\"No intervention.\",16)");
}

// L is the largest integer below 1.2 x tmHeight; the header's second line,
// the legend's texts and its sample lines all follow from it.
TEST_F(ChartTest, LineHeightFollowsTheRealisedFont) {
    const struct {
        int tm_height;
        int line_height;
    } cases[] = {{39, 46}, {40, 47}, {41, 49}};
    model_parameters.mode = NoIntervention;
    model_parameters.step_count = 1;  // no curves to mistake for the legend
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm_height);
        // On a 2400 x 1400 area a logical unit is a pixel.
        const std::vector<std::string> calls = chart_calls(2400, 1400, c.tm_height);
        ASSERT_EQ(calls[8], "GetTextMetricsA() -> tmHeight=" + std::to_string(c.tm_height));
        const int l = c.line_height;
        EXPECT_EQ(calls[10], "TextOutA(0," + std::to_string(1149 - l) + ",\"No intervention.\",16)");
        const std::vector<std::string> texts = calls_starting(calls, "TextOutA(1620,");
        std::vector<std::string> samples = calls_starting(calls, "MoveToEx(1500,");
        ASSERT_EQ(texts.size(), 5u);
        ASSERT_EQ(samples.size(), 7u);  // the grid's two ticks at x = 1500 come first
        samples.erase(samples.begin(), samples.begin() + 2);
        for (int s = 0; s < 5; ++s) {
            const int y = 1000 - l / 2 - s * l;
            EXPECT_EQ(texts[s].substr(0, texts[s].find(',', 14) + 1), "TextOutA(1620," + std::to_string(y) + ",");
            EXPECT_EQ(samples[s], "MoveToEx(1500," + std::to_string(y - l / 2) + ")");
        }
    }
}

TEST_F(ChartTest, LineHeightIsTheLargestIntegerBelowTheProduct) {
    const struct {
        long tm_height;
        int line_height;
    } cases[] = {{0, -1}, {1, 1}, {5, 5}, {10, 11}, {-1, -2}, {1L << 20, 1258291}, {1L << 40, 1258291}};
    for (const auto& c : cases) EXPECT_EQ(line_height_for(c.tm_height), c.line_height) << c.tm_height;

    // A one-pixel font on an area 100 pixels to the unit reports tmHeight 0:
    // L = -1 puts the second header line above the first and stacks the
    // legend upwards from 1000 (its half line, -1 / 2, is 0).
    model_parameters.mode = NoIntervention;
    model_parameters.step_count = 1;
    const std::vector<std::string> calls = chart_calls(240000, 140000, 1);
    ASSERT_EQ(calls[8], "GetTextMetricsA() -> tmHeight=0");
    EXPECT_EQ(calls[10], "TextOutA(0,1150,\"No intervention.\",16)");
    const std::vector<std::string> legend = calls_starting(calls, "TextOutA(1620,");
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[0], "TextOutA(1620,1000,\"Susceptible\",11)");
    EXPECT_EQ(legend[4], "TextOutA(1620,1004,\"Daily infected \\x81~10\",19)");
    EXPECT_EQ(calls_starting(calls, "MoveToEx(1500,").back(), "MoveToEx(1500,1004)");
}

// Legend texts at 977, 930, 883, 836 and 789 for L = 47, each with its pen.
TEST_F(ChartTest, LegendNamesEachSeriesWithItsColour) {
    model_parameters.mode = NoIntervention;
    model_parameters.step_count = 1;  // no curves: the legend's pens alone
    const std::vector<std::string> calls = chart_calls(2400, 1400, 40);
    const std::vector<std::string> legend = calls_starting(calls, "TextOutA(1620,");
    EXPECT_EQ(legend, (std::vector<std::string>{
                          "TextOutA(1620,977,\"Susceptible\",11)",
                          "TextOutA(1620,930,\"Exposed\",7)",
                          "TextOutA(1620,883,\"Infectious\",10)",
                          "TextOutA(1620,836,\"Recovered\",9)",
                          "TextOutA(1620,789,\"Daily infected \\x81~10\",19)",
                      }));
    const std::vector<std::string> pens = calls_starting(calls, "CreatePen(");
    ASSERT_EQ(pens.size(), 5u);
    EXPECT_EQ(pens[0], "CreatePen(0,0,0xffff00) -> pen#1");
    EXPECT_EQ(pens[1], "CreatePen(0,0,0xff0000) -> pen#2");
    EXPECT_EQ(pens[2], "CreatePen(0,0,0x0000ff) -> pen#3");
    EXPECT_EQ(pens[3], "CreatePen(0,0,0x00ff00) -> pen#4");
    EXPECT_EQ(pens[4], "CreatePen(0,0,0x000000) -> pen#5");
}

}  // namespace
