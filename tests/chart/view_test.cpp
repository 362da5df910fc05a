// The title page, and render_view's choice between it and the chart.
#include "chart/view.h"

#include "tests/chart/chart_fixture.h"

namespace {

const std::vector<std::string> kTitleCalls = {
    "GetTextMetricsA() -> tmHeight=16",
    "TextOutA(48,96,\"--- Simulation for Transmission Dynamics of Quorvane (v.3b) ---\",63)",
    "TextOutA(48,144,\"       Simple SEIR model\",24)",
    "TextOutA(48,192,\"       2020.07.26   Quorvane developers\",39)",
};

// A fresh context: text heights of 16 pixels at 96 dpi, three lines at
// (3h, 6h), (3h, 9h), (3h, 12h), and nothing else asked of the context.
TEST_F(ChartTest, TitlePageIsPlacedByTheFontHeight) {
    HDC dc = recording_dc_create(640, 480, 96);
    draw_title_page(dc);
    EXPECT_EQ(recording_of(dc)->calls.lines(), kTitleCalls);
    DeleteDC(dc);

    // A 600 dpi printer page: the default font is 100 pixels high.
    dc = recording_dc_create(4960, 7016, 600);
    draw_title_page(dc);
    const std::vector<std::string> texts = calls_starting(recording_of(dc)->calls.lines(), "TextOutA(");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].substr(0, 17), "TextOutA(300,600,");
    EXPECT_EQ(texts[1].substr(0, 17), "TextOutA(300,900,");
    EXPECT_EQ(texts[2].substr(0, 18), "TextOutA(300,1200,");
    DeleteDC(dc);
}

TEST_F(ChartTest, RenderViewShowsTheTitleUntilTheFirstRun) {
    HDC dc = recording_dc_create(640, 480, 96);
    render_view(dc, 0, 0, 640, 480);
    EXPECT_EQ(recording_of(dc)->calls.lines(), kTitleCalls);
    DeleteDC(dc);

    for (InterventionMode mode : {NoIntervention, OneTime, Intermittent}) {
        model_parameters.mode = mode;
        dc = recording_dc_create(640, 480, 96);
        render_view(dc, 0, 0, 640, -480);
        const std::vector<std::string>& calls = recording_of(dc)->calls.lines();
        EXPECT_EQ(calls_starting(calls, "SetViewportExtEx("), std::vector<std::string>{"SetViewportExtEx(640,-480)"});
        EXPECT_EQ(calls_starting(calls, "TextOutA(48,").size(), 0u);
        DeleteDC(dc);
    }
}

}  // namespace
