// Comparing runs in the main window: the legend row that names what
// differs, a rerun of the same run that keeps the previous one, the
// readout's previous values, kept runs, and the summary box's figures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/commands.h"
#include "app/compare_label.h"
#include "app/main_window.h"
#include "app/print.h"
#include "app/readout.h"
#include "app/run_history.h"
#include "app/kept_chart.h"
#include "app/view_options.h"
#include "app/window_chart.h"
#include "chart/view.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

TEST(ComparisonLabel, NamesTheSchemeOrTheFirstSettingThatDiffers) {
    struct Case {
        const char* expected;
        void (*previous)(ModelParameters&);
        void (*current)(ModelParameters&);
    };
    const Case cases[] = {
        {"Prev: R_0 2.50", [](ModelParameters&) {}, [](ModelParameters& p) { p.r0 = 3; }},
        {"Prev: no interv.", [](ModelParameters&) {}, [](ModelParameters& p) { p.mode = OneTime; }},
        {"Prev: intermittent", [](ModelParameters& p) { p.mode = Intermittent; }, [](ModelParameters& p) { p.r0 = 4; }},
        // The scheme comes first, whatever else differs.
        {"Prev: one-time", [](ModelParameters& p) { p.mode = OneTime; }, [](ModelParameters& p) { p.r0 = 4; }},
        // Dialog order: R_0 before T_max.
        {"Prev: R_0 2.50", [](ModelParameters&) {},
         [](ModelParameters& p) {
             p.r0 = 2;
             p.step_count = 400;
         }},
        {"Prev: T_max 200.00", [](ModelParameters&) {}, [](ModelParameters& p) { p.step_count = 400; }},
        {"Prev: E(0) 1.00", [](ModelParameters&) {}, [](ModelParameters& p) { p.initial_state.E = 5; }},
        {"Prev: t_srt1 10.00", [](ModelParameters& p) { p.mode = OneTime; },
         [](ModelParameters& p) {
             p.mode = OneTime;
             p.one_time[0].t_srt = 20;
         }},
        {"Prev: on 350.00", [](ModelParameters& p) { p.mode = Intermittent; },
         [](ModelParameters& p) {
             p.mode = Intermittent;
             p.intermittent.on_threshold = 200;
         }},
        // A one-time slot plays no part in a run without intervention.
        {"Previous run", [](ModelParameters&) {}, [](ModelParameters& p) { p.one_time[0].t_srt = 20; }},
        {"Previous run", [](ModelParameters&) {}, [](ModelParameters&) {}},
        // At most 18 characters however long the number.
        {"Prev: R_0 1.23e+08", [](ModelParameters& p) { p.r0 = 123456789; }, [](ModelParameters&) {}},
    };
    for (const Case& c : cases) {
        ModelParameters previous = kDefaultParameters, current = kDefaultParameters;
        previous.mode = current.mode = NoIntervention;
        c.previous(previous);
        c.current(current);
        const std::string label = comparison_label("Prev: ", previous, current, kComparedLegendText);
        EXPECT_EQ(label, c.expected);
        EXPECT_LE(label.size(), 18u);
    }
}

// The series the window shows, S to B.
std::vector<bool> series_on() {
    return std::vector<bool>(std::begin(view_options.series_shown), std::end(view_options.series_shown));
}

class CompareViewsTest : public MainWindowFixture {
protected:
    void command(unsigned id) {
        ModalCloser closer;  // dialogs are cancelled
        main_window_proc(window, WM_COMMAND, id, 0);
        process_events(30);
    }
    // A click at a logical point of the chart, whose frame runs 0..2000
    // across and 0..1000 up within `frame` in client pixels.
    void click_logical(const RECT& frame, int x, int y) {
        const int px = frame.left + x * (frame.right - frame.left) / 2000;
        const int py = frame.bottom - y * (frame.bottom - frame.top) / 1000;
        main_window_proc(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKEWPARAM(px, py));
        process_events(30);
    }
};

TEST_F(CompareViewsTest, ARerunOfTheSameRunKeepsThePreviousOne) {
    command(IDM_COMPARE);
    command(IDM_CALCULATE);
    const double first_i = result_table.rows[200][2];
    model_parameters.r0 = 3;
    command(IDM_CALCULATE);
    ASSERT_EQ(window_chart_overlays().compared_run.table, &previous_table);
    EXPECT_STREQ(window_chart_overlays().compared_run.label, "Prev: R_0 2.50");
    // A dialog cancelled, Calculate again: the same run, the same previous one.
    for (unsigned id : {IDM_MAIN_PARAMETERS, IDM_CALCULATE, IDM_MAIN_PARAMETERS}) {
        command(id);
        EXPECT_EQ(previous_table.rows[200][2], first_i) << id;
        EXPECT_EQ(previous_run.settings.r0, 2.5) << id;
        EXPECT_STREQ(window_chart_overlays().compared_run.label, "Prev: R_0 2.50") << id;
    }
    // A cancelled dialog of another scheme is a new run.
    command(IDM_INTERMITTENT);
    EXPECT_EQ(previous_run.settings.r0, 3);
    EXPECT_EQ(previous_run.settings.mode, NoIntervention);
    EXPECT_STREQ(window_chart_overlays().compared_run.label, "Prev: no interv.");
}

TEST_F(CompareViewsTest, ReadoutShowsThePreviousValuesBesideTheCurrentOnes) {
    command(IDM_CALCULATE);
    model_parameters.step_count = 400;
    model_parameters.r0 = 3;
    command(IDM_CALCULATE);
    EXPECT_EQ(readout_lines(100)[3].size(), 25u) << "nothing compared: one column";
    command(IDM_COMPARE);
    const std::vector<std::string> lines = readout_lines(100);
    ASSERT_EQ(lines.size(), 6u);
    char expected[96];
    std::snprintf(expected, sizeof expected, "%-14s %10.2f %10.2f", "I", result_table.rows[100][2],
                  previous_table.rows[100][2]);
    EXPECT_EQ(lines[3], expected);
    EXPECT_EQ(lines[0], "Day                 25.00      25.00");
}

TEST_F(CompareViewsTest, KeptRunsSurviveACancelAndGoWithClear) {
    command(IDM_KEEP_RUN);  // before the first run: nothing to keep
    EXPECT_EQ(window_chart_overlays().kept_run_count, 0);
    command(IDM_CALCULATE);
    command(IDM_KEEP_RUN);
    command(IDM_KEEP_RUN);  // the same run once only
    EXPECT_EQ(window_chart_overlays().kept_run_count, 1);
    command(IDM_MAIN_PARAMETERS);  // cancelled
    EXPECT_EQ(window_chart_overlays().kept_run_count, 1);
    EXPECT_STREQ(window_chart_overlays().kept_runs[0].label, "Kept run");
    for (double r0 : {1.5, 2.0, 3.0, 3.5}) {
        model_parameters.r0 = r0;
        command(IDM_CALCULATE);
        command(IDM_KEEP_RUN);
    }
    ASSERT_EQ(window_chart_overlays().kept_run_count, kMostKeptRuns);  // the oldest went
    const int styles[] = {PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    const char* labels[] = {"Kept: R_0 1.50", "Kept: R_0 2.00", "Kept: R_0 3.00", "Kept run"};
    for (int i = 0; i < kMostKeptRuns; ++i) {
        EXPECT_EQ(window_chart_overlays().kept_runs[i].style, styles[i]);
        EXPECT_STREQ(window_chart_overlays().kept_runs[i].label, labels[i]);
    }
    command(IDM_CLEAR_KEPT_RUNS);
    EXPECT_EQ(window_chart_overlays().kept_run_count, 0);
}

TEST_F(CompareViewsTest, SummaryAndShadingShowTheCurrentRun) {
    command(IDM_RUN_SUMMARY);
    command(IDM_SHADE_PERIODS);
    command(IDM_ONE_TIME);
    ChartOverlays chart = window_chart_overlays();
    ASSERT_TRUE(chart.summary_box.shown);
    ASSERT_TRUE(chart.shaded_periods.shown);
    std::vector<OnPeriod> periods;
    const RunSummary expected = summarize_run(model_parameters, OneTime, &periods);
    EXPECT_EQ(chart.summary_box.current.peak_I, expected.peak_I);
    EXPECT_EQ(chart.summary_box.current.reduced_steps, 240);
    EXPECT_FALSE(chart.summary_box.has_previous);
    ASSERT_EQ(chart.shaded_periods.count, 1);
    EXPECT_EQ(chart.shaded_periods.periods[0].first_step, 40);
    EXPECT_EQ(chart.shaded_periods.periods[0].last_step, 279);
    EXPECT_EQ(readout_lines(100).back(), "Reduction              on");
    EXPECT_EQ(readout_lines(300).back(), "Reduction             off");
    command(IDM_COMPARE);
    command(IDM_CALCULATE);
    chart = window_chart_overlays();
    EXPECT_TRUE(chart.summary_box.has_previous);
    EXPECT_EQ(chart.summary_box.previous.reduced_steps, 240);
    EXPECT_EQ(chart.summary_box.current.reduced_steps, 0);
}

// A click on a series' legend row hides it and a second click shows it;
// a click elsewhere on the chart changes nothing.
TEST_F(CompareViewsTest, AClickOnALegendRowTogglesItsSeries) {
    command(IDM_CALCULATE);
    qt_window_record(window)->client->repaint();  // the chart is kept, with its frame
    RECT frame;
    ASSERT_TRUE(kept_chart_frame(&frame));
    // Logical (1700, y) in client pixels: the frame runs 0..2000 across and 0..1000 up.
    const auto click = [&](int x, int y) { click_logical(frame, x, y); };
    const int exposed_row = 1000 - 47 / 2 - 47 - 20;  // the second row's text, the chart font 40 high
    click(1700, exposed_row);
    EXPECT_EQ(series_on(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(readout_lines(100).size(), 5u) << "E is not read out";
    click(1700, exposed_row);
    EXPECT_TRUE(view_options.series_shown[1]);
    click(1000, 500);  // the plot, not the legend
    click(1700, 400);  // below the legend
    EXPECT_EQ(series_on(), std::vector<bool>(5, true));
}

// A chart drawn elsewhere in between, at another size or on another device,
// leaves the window's legend rows where the window shows them: a click on
// each row toggles that row's series. The small picture's font comes out
// far taller than the window's, so its rows are spaced otherwise.
TEST_F(CompareViewsTest, AChartDrawnElsewhereMovesNoRowAClickHits) {
    QTemporaryDir folder;
    command(IDM_CALCULATE);
    qt_window_record(window)->client->repaint();
    RECT frame;
    ASSERT_TRUE(kept_chart_frame(&frame));
    const auto click = [&](int x, int y) { click_logical(frame, x, y); };
    const struct {
        const char* name;
        void (*draw)(HWND window, const QString& folder);
    } elsewhere[] = {
        {"a small picture",
         [](HWND, const QString&) {
             HDC dc = recording_dc_create(320, 240, 96);
             recording_dc_set_font_pixel_height(dc, 30);
             render_view(dc, 0, 0, 320, 240);
             DeleteDC(dc);
         }},
        {"a printed page", [](HWND window, const QString& folder) { print_to_pdf(window, folder + "/page.pdf"); }},
    };
    constexpr int kLine = 47;  // the window's line height, the chart font 40 high
    for (const auto& other : elsewhere) {
        SCOPED_TRACE(other.name);
        for (int s = 0; s < kSeriesCount; ++s) {
            other.draw(window, folder.path());
            const int middle = 1000 - kLine / 2 - s * kLine - kLine / 2;
            click(1700, middle);
            std::vector<bool> expected(kSeriesCount, true);
            expected[s] = false;
            EXPECT_EQ(series_on(), expected) << "row " << s;
            click(1700, middle);
            EXPECT_EQ(series_on(), std::vector<bool>(kSeriesCount, true)) << "row " << s;
        }
    }
}

bool reddish(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 160 && qBlue(pixel) < 160; }

// The previous run's curve on paper is dotted as on the screen: the
// pattern is as long as a 96 dpi screen shows it, not a 1200 dpi printer's
// pixels, so at 150 dpi many columns along the curve are empty.
TEST_F(CompareViewsTest, PrintedPreviousRunShowsGapsAt150Dpi) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir folder;
    for (int s : {0, 1, 3, 4}) command(IDM_SHOW_SUSCEPTIBLE + s);  // I alone
    model_parameters.r0 = 1.2;                                     // I peaks near 620, late: the previous run
    command(IDM_CALCULATE);
    model_parameters.r0 = 4;
    model_parameters.step_count = 200;  // the current run ends at day 50
    command(IDM_CALCULATE);
    command(IDM_COMPARE);
    const QImage page = printed_page(window, folder.filePath("page.pdf"), 150);
    ASSERT_FALSE(page.isNull());
    // The right half of the page holds the previous run's I alone.
    int first = -1, last = -1;
    std::vector<bool> red_column(page.width());
    for (int x = page.width() / 2; x < page.width(); ++x) {
        for (int y = 0; y < page.height() && !red_column[x]; ++y) red_column[x] = reddish(page.pixel(x, y));
        if (!red_column[x]) continue;
        if (first < 0) first = x;
        last = x;
    }
    ASSERT_GT(last - first, 100) << "no curve to look at";
    int gaps = 0;
    for (int x = first; x <= last; ++x) gaps += !red_column[x];
    EXPECT_GT(gaps, (last - first) / 5) << gaps << " empty columns of " << last - first;
}

}  // namespace
