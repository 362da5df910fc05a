// Pictures from quorvane-run that show what the window shows: --fit and --log
// against the window's own View commands, and the parameter plot of a sweep
// against the plot drawn from the CSV the same command writes.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <sstream>

#include "app/commands.h"
#include "dialogs/fit_to_run.h"
#include "app/view_options.h"
#include "app/window_chart.h"
#include "chart/chart.h"
#include "chart/parameter_plot.h"
#include "chart/view.h"
#include "dialog_test_support.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "program.h"

namespace {

// TearDown resets the view options that tests toggle, so later tests start with the defaults.
class Pictures : public DialogTest {
protected:
    std::string directory() const { return QDir::currentPath().toStdString(); }
    void TearDown() override {
        reset_view_options();
        DialogTest::TearDown();
    }
};

using Painter = void (*)(HDC dc, int width, int height, const void* context);

// The picture is drawn through an HDC backed by a QPainter onto a white RGB32 image. The painter
// is ended before the image is returned, so all drawing is in it. Painter is a plain function
// pointer, so callers pass captureless lambdas and hand their data through context.
QImage painted(int width, int height, Painter paint, const void* context) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    HDC dc = qt_dc_create(&painter);
    paint(dc, width, height, context);
    qt_dc_destroy(dc);
    painter.end();
    return image;
}

// The file is converted to RGB32 to match painted(), since a loaded PNG may come in another
// format; the size is compared first.
bool same_picture(const std::string& path, const QImage& expected) {
    const QImage picture(QString::fromStdString(path));
    return picture.size() == expected.size() && picture.convertToFormat(QImage::Format_RGB32) == expected;
}

// arguments and typed must carry the same values, once as command-line settings and once as dialog
// entries.
struct ViewCase {
    InterventionMode scheme;
    std::vector<std::string> arguments;  // after the scheme's name
    std::vector<NamedSetting> typed;     // the same values, typed into the dialogs
    bool fit, log;
};

const ViewCase kViews[] = {
    {NoIntervention, {"--fit"}, {}, true, false},
    {OneTime,
     {"redct1=0.6", "tmax=300", "ymax=3000", "--fit"},
     {{"redct1", "0.6"}, {"tmax", "300"}, {"ymax", "3000"}},
     true,
     false},
    {Intermittent, {"r0=3", "--log"}, {{"r0", "3"}}, false, true},
    {Intermittent, {"r0=3", "ymin=0.01", "--fit", "--log"}, {{"r0", "3"}, {"ymin", "0.01"}}, true, true},
};

// Any scheme other than OneTime and Intermittent is named "none".
const char* scheme_name(InterventionMode scheme) {
    return scheme == OneTime ? "one-time" : scheme == Intermittent ? "intermittent" : "none";
}

// The window after typing the values, running the scheme, and choosing
// View / Fit to run and View / Logarithmic y axis as the case asks.
TEST_F(Pictures, FitAndLogShowTheWindowsViewPixelForPixel) {
    for (const ViewCase& c : kViews) {
        std::vector<std::string> arguments = {scheme_name(c.scheme)};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // The trace is set before the output arguments are added, so it shows only the case's own
        // arguments.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        arguments.insert(arguments.end(), {"-o", "run.txt", "--png", "view.png", "--size", "800x600"});
        const ProgramResult result = run_quorvane(directory(), arguments);
        ASSERT_EQ(result.status, 0) << result.err;

        // Parameters and scale go back to the defaults before typing, so values from an earlier
        // case cannot leak into this one.
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        ASSERT_TRUE(type_into_dialogs(c.typed));
        model_parameters.mode = c.scheme;
        ASSERT_EQ(run_simulation(c.scheme), 0);
        // The options are reset, then the log axis is toggled before the fit, because
        // fit_chart_to_run takes the current log setting and fits the range for that axis.
        reset_view_options();
        if (c.log) toggle_view_option(IDM_LOG_AXIS);
        if (c.fit) fit_chart_to_run(view_options.series_shown, view_options.log_y_axis);
        // Series colours are set before painting, as the window would have them.
        init_series_colours();
        const ChartOverlays overlays = window_chart_overlays();
        const QImage window = painted(
            800, 600,
            [](HDC dc, int w, int h, const void* context) {
                render_view(dc, 0, 0, w, h, *static_cast<const ChartOverlays*>(context));
            },
            &overlays);
        EXPECT_TRUE(same_picture(directory() + "/view.png", window));
        // Without the options the picture differs: they were not ignored.
        const ProgramResult plain = run_quorvane(
            directory(), {scheme_name(c.scheme), "r0=3", "--png", "plain.png", "--size", "800x600", "-o", "run.txt"});
        ASSERT_EQ(plain.status, 0);
        if (c.scheme == Intermittent) {
            EXPECT_FALSE(same_picture(directory() + "/plain.png", window));
        }
    }
}

// shown lists the outcome indexes the plot draws; the first case has no --plot and expects the
// default peak_I and final_R.
struct PlotCase {
    std::vector<std::string> arguments;  // after "sweep"
    InterventionMode scheme;
    std::vector<std::string> fixed;  // the header's settings
    std::vector<SweptSetting> swept;
    std::vector<int> shown;
};

const PlotCase kPlots[] = {
    {{"r0=1:4:0.25"}, NoIntervention, {}, {{"r0", "1", "4", "0.25", {}}}, {kPeakI, kFinalR}},
    {{"intermittent", "r0=3", "on=50:400:25", "--plot", "days_reduced,peak_I", "--plot", "day_of_peak_I"},
     Intermittent,
     {"r0=3"},
     {{"on", "50", "400", "25", {}}},
     {kDaysReduced, kPeakI, kDayOfPeakI}},
    {{"one-time", "tmax=300", "start1=0:60:10", "redct1=0.2:0.8:0.2", "--plot", "final_S"},
     OneTime,
     {"tmax=300"},
     {{"start1", "0", "60", "10", {}}, {"redct1", "0.2", "0.8", "0.2", {}}},
     {kFinalS}},
};

struct PlotContext {
    const ParameterPlot* plot;
};

// The plot worked out from the CSV: the swept values and outcome columns
// of its rows, in grid order.
ParameterPlot plot_from_csv(const PlotCase& c, const std::string& csv) {
    // The header line is skipped. In each row the first swept.size() numbers are the swept values
    // and the next kPlotOutcomes are the outcomes. The rows are assumed to hold at least that many
    // numbers.
    ParameterPlot plot;
    plot.scheme = c.scheme;
    plot.fixed = c.fixed;
    plot.swept = c.swept;
    plot.shown = c.shown;
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) rows.push_back(csv_numbers(line));
    const std::size_t settings = c.swept.size();
    for (const std::vector<double>& row : rows) {
        // Outcome o sits in the column just after the swept ones; with one swept setting, peak_I
        // is column 1 + kPeakI.
        for (int o = 0; o < kPlotOutcomes; ++o) plot.outcomes[o].push_back(row[settings + o]);
        for (std::size_t s = 0; s < settings; ++s) {
            std::vector<double>& values = plot.swept[s].values;
            // Each swept setting collects its distinct values in first-seen order. Exact equality
            // works because equal CSV text parses to equal doubles. With start1 and redct1 swept,
            // each gets its own grid values whatever the row order.
            if (std::find(values.begin(), values.end(), row[s]) == values.end()) values.push_back(row[s]);
        }
    }
    return plot;
}

TEST_F(Pictures, SweepPlotIsDrawnFromTheRowsItWrites) {
    for (const PlotCase& c : kPlots) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        std::vector<std::string> plain = {"sweep"};
        plain.insert(plain.end(), c.arguments.begin(), c.arguments.end());
        // --plot belongs to --png: left out of the run without a picture.
        for (auto at = plain.begin(); at != plain.end();) at = *at == "--plot" ? plain.erase(at, at + 2) : at + 1;
        const ProgramResult without = run_quorvane(directory(), plain);
        ASSERT_EQ(without.status, 0) << without.err;

        std::vector<std::string> with = {"sweep"};
        with.insert(with.end(), c.arguments.begin(), c.arguments.end());
        with.insert(with.end(), {"--png", "plot.png", "--size", "1000x700"});
        // With --png but no -o the CSV still goes to stdout and must equal the plain sweep's
        // output; with -o it must land in the file instead.
        const ProgramResult to_standard = run_quorvane(directory(), with);
        ASSERT_EQ(to_standard.status, 0) << to_standard.err;
        EXPECT_EQ(to_standard.out, without.out);
        with.insert(with.end(), {"-o", "plot.csv"});
        EXPECT_EQ(run_quorvane(directory(), with).status, 0);
        EXPECT_EQ(file_content(directory() + "/plot.csv"), without.out);

        // The expected picture is drawn from the CSV rows, so the PNG must show exactly what was
        // written.
        const ParameterPlot plot = plot_from_csv(c, without.out);
        init_series_colours();
        const QImage expected = painted(
            1000, 700,
            [](HDC dc, int w, int h, const void* p) {
                draw_parameter_plot(dc, 0, 0, w, h, *static_cast<const ParameterPlot*>(p));
            },
            &plot);
        EXPECT_TRUE(same_picture(directory() + "/plot.png", expected));
    }
}

// The smallest of 1, 2 or 5 times a power of ten at or above a value.
double nice_top(double value) {
    // Decades grow by ten and the steps 1, 2 and 5 are tried in turn. For 3400: 1000 and 2000 are
    // too small, so the result is 5000. Any value at or below 1 gives 1.
    for (double decade = 1;; decade *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (step * decade >= value) return step * decade;
}

// The recorder's transcript of the default plot of a real sweep: one chain
// of segments per outcome, through the CSV's values at the chart's rounding.
TEST_F(Pictures, SweepPlotLinesRunThroughTheCsvsValues) {
    // r0=1:4:0.25 gives (4 - 1) / 0.25 + 1 = 13 rows, which is asserted below.
    const PlotCase& c = kPlots[0];
    const ProgramResult sweep = run_quorvane(directory(), {"sweep", "r0=1:4:0.25"});
    ASSERT_EQ(sweep.status, 0);
    const ParameterPlot plot = plot_from_csv(c, sweep.out);
    // The call recorder at 2400x1400 and 96 dpi yields a transcript of text lines instead of
    // pixels.
    HDC dc = recording_dc_create(2400, 1400, 96);
    draw_parameter_plot(dc, 0, 0, 2400, 1400, plot);
    const std::vector<std::string> calls = recording_of(dc)->calls.lines();
    DeleteDC(dc);
    std::stringstream lines(sweep.out);
    std::string line;
    std::getline(lines, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) rows.push_back(csv_numbers(line));
    ASSERT_EQ(rows.size(), 13u);
    // Both are persons, read on the one left axis.
    double largest = 0;
    // One swept column precedes the outcomes, hence 1 + outcome. The shared axis top comes from
    // the larger of the two outcomes.
    for (const auto& row : rows) largest = std::max({largest, row[1 + kPeakI], row[1 + kFinalR]});
    const double top = nice_top(largest);
    for (int outcome : {kPeakI, kFinalR}) {
        std::vector<std::string> expected;
        for (const auto& row : rows) {
            // r0 from 1 to 4 maps onto 0 to 2000 in long double, rounded half up; r0=2.5 gives 1.5
            // × 666.67 = 1000. The y scale 1000/top is cast to double before multiplying, and with
            // top 5000 a value of 3400 gives 680.
            const int x = static_cast<int>((row[0] - 1) * (2000 / 3.0L) + 0.5L);
            const int y =
                static_cast<int>(row[1 + outcome] * static_cast<double>(1000 / static_cast<long double>(top)) + 0.5L);
            expected.push_back((expected.empty() ? "MoveToEx(" : "LineTo(") + std::to_string(x) + "," +
                               std::to_string(y) + ")");
        }
        char pen[40];
        // The chain for an outcome starts after the first CreatePen in its colour with style 0 and
        // width 0.
        std::snprintf(pen, sizeof pen, "CreatePen(0,0,0x%06x)",
                      static_cast<unsigned>(plot_outcome_styles[outcome].colour));
        auto at = std::find_if(calls.begin(), calls.end(), [&](const std::string& s) { return s.rfind(pen, 0) == 0; });
        ASSERT_NE(at, calls.end());
        std::vector<std::string> chain;
        // Moves and lines are gathered until the next CreateSolidBrush, which ends that outcome's
        // chain in the transcript.
        for (++at; at != calls.end() && at->rfind("CreateSolidBrush(", 0) != 0; ++at)
            if (at->rfind("MoveToEx(", 0) == 0 || at->rfind("LineTo(", 0) == 0) chain.push_back(*at);
        EXPECT_EQ(chain, expected) << plot_outcome_styles[outcome].name;
    }
}

// Refusals are one line with exit status 2 and leave neither file.
TEST_F(Pictures, SweepPlotRefusals) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--png", "p.png", "--plot", "peak_X"},
         "unknown --plot column 'peak_X': expected some of "
         "peak_I,day_of_peak_I,peak_B,day_of_peak_B,final_S,final_R,days_reduced"},
        {{"--png", "p.png", "--plot", "peak_I,"},
         "unknown --plot column '': expected some of "
         "peak_I,day_of_peak_I,peak_B,day_of_peak_B,final_S,final_R,days_reduced"},
        {{"--png", "p.png", "--plot", "peak_I,final_R,peak_I"}, "--plot names peak_I more than once"},
        {{"--plot", "peak_I"}, "--plot needs --png FILE"},
        {{"--png", "p.png", "--shard", "1/2"}, "--png plots the whole sweep, not a --shard of it"},
        {{"--png", "p.png", "E=1:3:1", "I=1:3:1"}, "--png plots a sweep of one or two ranges"},
        {{"--png", "p.png", "E=1:100000:1"}, "--png plots at most 100000 scenarios"},
        {{"--png", "p.png", "--size", "10"}, "malformed --size 10: expected WxH, each from 1 to 16384"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The base command is a valid sweep with -o out.csv; each case appends one fault, and
        // neither the CSV nor the picture may then exist.
        std::vector<std::string> arguments = {"sweep", "r0=1:2:0.5", "-o", "out.csv"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramResult result = run_quorvane(directory(), arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "quorvane-run: " + c.message + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(std::filesystem::exists(directory() + "/out.csv"));
        EXPECT_FALSE(std::filesystem::exists(directory() + "/p.png"));
    }
    // A picture that cannot be written leaves no CSV either.
    const ProgramResult result =
        run_quorvane(directory(), {"sweep", "r0=1:2:0.5", "-o", "out.csv", "--png", "no/such/folder/p.png"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "quorvane-run: cannot write no/such/folder/p.png: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(directory() + "/out.csv"));
}

}  // namespace
