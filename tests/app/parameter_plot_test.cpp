// The Parameter plot in the main window, through View / Parameter plot and
// its dialog: the rows it saves are quorvane-run sweep's bytes, the plot it
// shows is drawn from those rows (lines through their values, heat-map cells
// in their colours) and is quorvane-run's --png pixel for pixel, refused
// values keep the dialog open with the reason, and the commands that return
// to the run chart do.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTest>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/commands.h"
#include "app/kept_chart.h"
#include "app/main_window.h"
#include "app/parameter_plot_view.h"
#include "app/plot_readout.h"
#include "chart/parameter_plot.h"
#include "dialogs/sliders_dialog.h"
#include "settings/settings_by_name.h"
#include "app/run_history.h"
#include "app/window_chart.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_focus.h"
#include "platform/qt/qt_message.h"
#include "tests/app/app_test_support.h"
#include "tests/cli/program.h"

namespace {

// What the user does in the dialog: the settings chosen by name ("" leaves
// the list as it is, "(none)" for no second one), the ranges' texts, and the
// outcomes checked (empty: as offered).
struct DialogInput {
    std::string first, from, to, step;
    std::string second, from2, to2, step2;
    std::vector<int> outcomes;
};

DialogInput one(const char* name, const char* from, const char* to, const char* step) {
    return {name, from, to, step, "", "", "", "", {}};
}

void choose(DialogWindow* dialog, int id, const std::string& name) {
    if (name.empty()) return;
    HWND box = GetDlgItem(dialog, id);
    const auto count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
    for (int k = 0; k < count; ++k) {
        SendMessageA(box, CB_SETCURSEL, k, 0);
        if (qobject_cast<QComboBox*>(dialog_item(dialog, id))->currentText().toStdString() == name) break;
    }
    // As the user's choice: the procedure hears of it.
    send_to_dialog(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

void fill(DialogWindow* dialog, const DialogInput& input) {
    choose(dialog, kPlotSettingId, input.first);
    choose(dialog, kPlotSettingId + kPlotSecondOffset, input.second);
    const std::pair<int, const std::string*> texts[] = {{kPlotFromId, &input.from},
                                                        {kPlotToId, &input.to},
                                                        {kPlotStepId, &input.step},
                                                        {kPlotFromId + kPlotSecondOffset, &input.from2},
                                                        {kPlotToId + kPlotSecondOffset, &input.to2},
                                                        {kPlotStepId + kPlotSecondOffset, &input.step2}};
    for (const auto& [id, text] : texts)
        if (!text->empty()) SetDlgItemTextA(dialog, id, text->c_str());
    if (input.outcomes.empty()) return;
    for (int o = 0; o < kPlotOutcomes; ++o)
        CheckDlgButton(dialog, kPlotOutcomeId + o,
                       std::count(input.outcomes.begin(), input.outcomes.end(), o) ? BST_CHECKED : BST_UNCHECKED);
}

struct SweepCase;

class ParameterPlotTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override {
        leave_parameter_plot();
        shown_parameter_plot = {};
        reset_parameter_plot_choice();
        MainWindowFixture::TearDown();
    }
    void command(unsigned id) {
        ModalCloser closer;  // a dialog is cancelled
        main_window_proc(window, WM_COMMAND, id, 0);
        process_events(20);
    }
    // Ctrl+W's command with the input typed and OK pressed; what the dialog
    // showed in its reason line when it stayed open.
    std::string plot(const DialogInput& input, bool* stayed_open = nullptr) {
        std::string reason;
        bool open = false;
        ModalCloser closer([&](QWidget*, int) {
            DialogWindow* dialog = active_dialog();
            fill(dialog, input);
            send_dialog_command(dialog, IDOK);
            open = !dialog->ended;
            if (open) {
                char text[128] = "";
                GetDlgItemTextA(dialog, kPlotReasonId, text, sizeof text);
                reason = text;
                send_dialog_command(dialog, IDCANCEL);
            }
        });
        main_window_proc(window, WM_COMMAND, IDM_PARAMETER_PLOT, 0);
        process_events(20);
        if (stayed_open) *stayed_open = open;
        return reason;
    }
    // The case's settings applied, its scheme run and its plot made.
    void plot_case(const SweepCase& c);
    std::string dir() const { return folder.path().toStdString(); }
    QTemporaryDir folder;
};

// A scheme and settings typed into the dialogs, and the sweep asked for.
struct SweepCase {
    unsigned scheme;                  // IDM_CALCULATE, IDM_ONE_TIME, IDM_INTERMITTENT
    std::vector<NamedSetting> typed;  // applied as the dialogs' OK would
    DialogInput input;
    std::vector<std::string> arguments;  // quorvane-run sweep's for the same
};

const SweepCase kSweeps[] = {
    {IDM_CALCULATE, {}, {}, {"none", "r0=1:5:0.05"}},
    {IDM_CALCULATE,
     {{"latent", "3"}, {"tmax", "300"}},
     {"infectious", "2", "8", "0.5", "", "", "", "", {kPeakB, kDayOfPeakB}},
     {"none", "latent=3", "tmax=300", "infectious=2:8:0.5"}},
    {IDM_ONE_TIME,
     {{"redct1", "0.6"}, {"start1", "20"}, {"stop1", "80"}},
     {"start1", "0", "40", "10", "redct1", "0.2", "0.8", "0.3", {kFinalS}},
     {"one-time", "stop1=80", "start1=0:40:10", "redct1=0.2:0.8:0.3"}},
    {IDM_INTERMITTENT,
     {{"r0", "3"}},
     {"on", "50", "400", "50", "", "", "", "", {kPeakI, kDaysReduced}},
     {"intermittent", "r0=3", "on=50:400:50"}},
};

void apply_case(const SweepCase& c) {
    std::string error;
    ASSERT_TRUE(apply_named_settings(c.typed, &error)) << error;
}

void ParameterPlotTest::plot_case(const SweepCase& c) {
    apply_case(c);
    command(c.scheme);
    plot(c.input);
}

// quorvane-run's command line for the case's sweep.
std::vector<std::string> sweep_arguments(const SweepCase& c) {
    std::vector<std::string> arguments = {"sweep"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    return arguments;
}

std::vector<std::vector<double>> rows_of(const std::string& csv) {
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) rows.push_back(csv_numbers(line));
    return rows;
}

std::vector<std::string> recorded_view(int width, int height) {
    HDC dc = recording_dc_create(width, height, 96);
    render_window_view(dc, 0, 0, width, height, window_chart_overlays());
    std::vector<std::string> calls = recording_of(dc)->calls.lines();
    DeleteDC(dc);
    return calls;
}

TEST_F(ParameterPlotTest, SavedRowsAreQuorvaneRunSweepsBytes) {
    for (const SweepCase& c : kSweeps) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        plot_case(c);
        ASSERT_TRUE(parameter_plot_shown());
        std::vector<std::string> arguments = sweep_arguments(c);
        const ProgramResult sweep = run_quorvane(dir(), arguments);
        ASSERT_EQ(sweep.status, 0) << sweep.err;
        std::string reason;
        ASSERT_TRUE(save_parameter_plot_csv(dir() + "/plot.csv", &reason)) << reason;
        EXPECT_EQ(file_content(dir() + "/plot.csv"), sweep.out);
        // Its header names what differs from the defaults, as quorvane-run's.
        const std::vector<std::string> calls = recorded_view(2400, 1400);
        for (const std::string& setting : shown_parameter_plot.plot.fixed)
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
                return call.find(setting) != std::string::npos;
            })) << setting;
        command(IDM_CALCULATE);
        model_parameters = kDefaultParameters;
    }
}

// The outcome's chain of segments as the recorder logged it after its pen.
std::vector<std::string> chain_of(const std::vector<std::string>& calls, COLORREF colour) {
    char pen[40];
    std::snprintf(pen, sizeof pen, "CreatePen(0,0,0x%06x)", static_cast<unsigned>(colour));
    auto at = std::find_if(calls.begin(), calls.end(), [&](const std::string& s) { return s.rfind(pen, 0) == 0; });
    std::vector<std::string> chain;
    if (at == calls.end()) return chain;
    for (++at; at != calls.end() && at->rfind("CreateSolidBrush(", 0) != 0; ++at)
        if (at->rfind("MoveToEx(", 0) == 0 || at->rfind("LineTo(", 0) == 0) chain.push_back(*at);
    return chain;
}

double nice_top(double value) {
    for (double decade = 1;; decade *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (step * decade >= value) return step * decade;
}

// The window's plot on the recorder: one chain per outcome through the
// saved rows' values (persons on the left axis, days on the right), in the
// run chart's frame.
TEST_F(ParameterPlotTest, LinesRunThroughTheSavedRows) {
    for (const SweepCase& c : {kSweeps[1], kSweeps[3]}) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        plot_case(c);
        ASSERT_TRUE(parameter_plot_shown());
        const std::vector<std::vector<double>> rows = rows_of(shown_parameter_plot.csv);
        const std::vector<std::string> calls = recorded_view(2400, 1400);
        const double low = rows.front()[0], high = rows.back()[0];
        for (int outcome : c.input.outcomes) {
            const bool days = plot_outcome_styles[outcome].in_days;
            double largest = 0;
            for (int o : c.input.outcomes)
                if (plot_outcome_styles[o].in_days == days)
                    for (const auto& row : rows) largest = std::max(largest, row[1 + o]);
            const double top = nice_top(largest);
            std::vector<std::string> expected;
            for (const auto& row : rows) {
                const int x = static_cast<int>(
                    (row[0] - low) * static_cast<double>(2000 / (static_cast<long double>(high) - low)) + 0.5L);
                const int y = static_cast<int>(
                    row[1 + outcome] * static_cast<double>(1000 / static_cast<long double>(top)) + 0.5L);
                expected.push_back((expected.empty() ? "MoveToEx(" : "LineTo(") + std::to_string(x) + "," +
                                   std::to_string(y) + ")");
            }
            EXPECT_EQ(chain_of(calls, plot_outcome_styles[outcome].colour), expected)
                << plot_outcome_styles[outcome].name;
        }
        const std::vector<std::string> frame = {"MoveToEx(2000,0)", "LineTo(0,0)", "LineTo(0,1000)",
                                                "LineTo(2000,1000)", "LineTo(2000,0)"};
        EXPECT_NE(std::search(calls.begin(), calls.end(), frame.begin(), frame.end()), calls.end());
        command(IDM_CALCULATE);
        model_parameters = kDefaultParameters;
    }
}

// A two-setting plot: each cell filled in the colour of its saved value.
TEST_F(ParameterPlotTest, HeatMapCellsCarryTheSavedValuesColours) {
    const SweepCase& c = kSweeps[2];
    plot_case(c);
    ASSERT_TRUE(parameter_plot_shown());
    const std::vector<std::vector<double>> rows = rows_of(shown_parameter_plot.csv);
    double low = INFINITY, high = -INFINITY;
    for (const auto& row : rows) low = std::min(low, row[2 + kFinalS]), high = std::max(high, row[2 + kFinalS]);
    std::vector<unsigned> colours;
    for (const std::string& call : recorded_view(2400, 1400))
        if (call.rfind("CreateSolidBrush(", 0) == 0) colours.push_back(std::stoul(call.substr(17, 8), nullptr, 16));
    ASSERT_GE(colours.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double share = static_cast<double>((rows[i][2 + kFinalS] - static_cast<long double>(low)) /
                                                 (static_cast<long double>(high) - low));
        EXPECT_EQ(colours[i], static_cast<unsigned>(heat_colour(share))) << i;
    }
}

// quorvane-run sweep --png draws what the window shows, pixel for pixel.
TEST_F(ParameterPlotTest, PngOfTheSweepIsTheWindowsPicture) {
    for (const SweepCase& c : {kSweeps[0], kSweeps[2]}) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        plot_case(c);
        ASSERT_TRUE(parameter_plot_shown());
        std::vector<std::string> arguments = sweep_arguments(c);
        std::string columns;
        for (int o : shown_parameter_plot.plot.shown)
            columns += std::string(columns.empty() ? "" : ",") + plot_outcome_styles[o].name;
        arguments.insert(arguments.end(),
                         {"--plot", columns, "--png", "plot.png", "--size", "1000x700", "-o", "p.csv"});
        const ProgramResult sweep = run_quorvane(dir(), arguments);
        ASSERT_EQ(sweep.status, 0) << sweep.err;
        QImage window_picture(1000, 700, QImage::Format_RGB32);
        window_picture.fill(Qt::white);
        QPainter painter(&window_picture);
        HDC dc = qt_dc_create(&painter);
        render_window_view(dc, 0, 0, 1000, 700, window_chart_overlays());
        qt_dc_destroy(dc);
        painter.end();
        const QImage png(QString::fromStdString(dir() + "/plot.png"));
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), window_picture);
        command(IDM_CALCULATE);
        model_parameters = kDefaultParameters;
    }
}

// A refused value keeps the dialog open with its reason, and the view as it was.
TEST_F(ParameterPlotTest, RefusalsKeepTheDialogOpenWithTheReason) {
    const struct {
        DialogInput input;
        const char* reason;
    } kRefusals[] = {
        {one("r0", "1", "5", "0"), "the step is 0"},
        {one("r0", "5", "1", "0.5"), "the step leads away from TO"},
        {one("r0", "0", "100", "0.0001"), "more than 100000 points"},
        {{"r0", "1", "5", "0.01", "latent", "1", "1000", "1", {}}, "more than 100000 points"},
        {one("latent", "0", "4", "1"), "latent"},        // the main parameters refuse a latent period of 0
        {one("redct1", "0.5", "1.5", "0.5"), "redct1"},  // a reduction above 1, at the range's end
        {one("r0", "abc", "5", "1"), "not a number"},
        {{"r0", "1", "5", "1", "r0", "1", "2", "1", {}}, "the second setting is the first one"},
        {{"r0", "1", "5", "1", "", "", "", "", {-1}}, "check at least one outcome"},  // none checked
    };
    command(IDM_ONE_TIME);  // the one-time settings are offered
    for (const auto& refusal : kRefusals) {
        SCOPED_TRACE(refusal.reason);
        const int beeps = qt_beep_count();
        bool stayed_open = false;
        const std::string reason = plot(refusal.input, &stayed_open);
        EXPECT_TRUE(stayed_open);
        EXPECT_NE(reason.find(refusal.reason), std::string::npos) << reason;
        EXPECT_EQ(qt_beep_count(), beeps + 1);
        EXPECT_FALSE(parameter_plot_shown());
    }
}

// Escape during the sweep stops it and leaves the run chart as it was.
TEST_F(ParameterPlotTest, EscapeStopsTheSweepAndKeepsTheChart) {
    command(IDM_CALCULATE);
    ParameterPlotRequest request;
    request.job.scheme = NoIntervention;
    request.job.values = {{"tmax", "4000"}};
    SweepRange range{"r0", "1", "5", "0.0001", 1, 5, 0.0001, 40001};
    request.job.ranges = {range};
    request.job.scenarios = range.count;
    request.outcomes = {kPeakI};
    // The key the user pressed waits in the queue, as it would while the sweep runs.
    qt_post_message(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(make_parameter_plot(window, request));
    EXPECT_FALSE(parameter_plot_shown());
    EXPECT_TRUE(current_run.made);
}

// Calculate, a scheme, a dialog's OK or a view option returns to the run
// chart; printing, saving and help leave the plot shown.
TEST_F(ParameterPlotTest, CommandsThatReturnToTheRunChart) {
    const struct {
        unsigned id;
        bool leaves;
    } kCommands[] = {{IDM_CALCULATE, true},       {IDM_ONE_TIME, true},  {IDM_INTERMITTENT, true},
                     {IDM_MAIN_PARAMETERS, true}, {IDM_SCALE, true},     {IDM_COMPARE, true},
                     {IDM_FIT_TO_RUN, true},      {IDM_LOG_AXIS, true},  {IDM_HELP, false},
                     {IDM_SAVE_SCENARIO, false},  {IDM_SAVE_DATA, false}};
    for (const auto& c : kCommands) {
        SCOPED_TRACE(c.id);
        plot({});
        ASSERT_TRUE(parameter_plot_shown());
        command(c.id);
        EXPECT_EQ(parameter_plot_shown(), !c.leaves);
        if (c.id == IDM_COMPARE || c.id == IDM_LOG_AXIS) command(c.id);  // back off
    }
}

// A slider's move reruns the scheme, and the window shows that run.
TEST_F(ParameterPlotTest, ASliderMoveReturnsToTheRunChart) {
    plot({});
    ASSERT_TRUE(parameter_plot_shown());
    command(IDM_SLIDERS);
    ASSERT_NE(sliders_window(), nullptr);
    HWND r0 = GetDlgItem(sliders_window(), kSliderTrackbar);
    SendMessageA(r0, TBM_SETPOS, TRUE, 60);
    SendMessageA(sliders_window(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 60), reinterpret_cast<LPARAM>(r0));
    MSG message;
    while (next_message(&message, 30))
        if (!IsDialogMessageA(sliders_window(), &message)) DispatchMessageA(&message);
    EXPECT_FALSE(parameter_plot_shown());
    EXPECT_EQ(model_parameters.r0, 3.0);
}

// The readout names the nearest point's swept value and outcomes.
TEST_F(ParameterPlotTest, ReadoutShowsTheNearestPointsValues) {
    plot(one("r0", "1", "3", "1"));
    ASSERT_TRUE(parameter_plot_shown());
    InvalidateRect(window, nullptr, FALSE);
    process_events(50);
    RECT frame;
    ASSERT_TRUE(kept_chart_frame(&frame));
    const int middle = (frame.top + frame.bottom) / 2;
    const struct {
        int x;
        long long scenario;
    } kPoints[] = {{frame.left, 0},
                   {(frame.left + frame.right) / 2 - 3, 1},
                   {frame.right - 1, 2},
                   {frame.right + 5, -1},
                   {frame.left + 1, 0}};
    for (const auto& point : kPoints) EXPECT_EQ(plot_point_at(point.x, middle), point.scenario) << point.x;
    EXPECT_EQ(plot_point_at(frame.left, frame.top - 5), -1);
    const std::vector<std::vector<double>> rows = rows_of(shown_parameter_plot.csv);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> lines = plot_readout_lines(2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("r0"), std::string::npos);
    char peak[32];
    std::snprintf(peak, sizeof peak, "%12.6g", rows[2][1 + kPeakI]);
    EXPECT_NE(lines[1].find(peak), std::string::npos) << lines[1];

    // On a heat map, the cell under the pointer: the first setting across,
    // the second up, in grid order (the first outermost).
    apply_case(kSweeps[2]);
    command(kSweeps[2].scheme);
    plot(kSweeps[2].input);  // 5 starts across, 3 reductions up
    InvalidateRect(window, nullptr, FALSE);
    process_events(50);
    ASSERT_TRUE(kept_chart_frame(&frame));
    const struct {
        int x, y;
        long long scenario;
    } kCells[] = {{frame.left + 1, frame.bottom - 1, 0},
                  {frame.left + 1, frame.top + 1, 2},
                  {frame.right - 1, frame.bottom - 1, 12},
                  {frame.right - 1, frame.top + 1, 14},
                  {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2, 7}};
    for (const auto& cell : kCells) EXPECT_EQ(plot_point_at(cell.x, cell.y), cell.scenario) << cell.x << "," << cell.y;
    const std::vector<std::string> cell_lines = plot_readout_lines(7);
    ASSERT_EQ(cell_lines.size(), 3u);
    EXPECT_NE(cell_lines[0].find("start1"), std::string::npos);
    EXPECT_NE(cell_lines[0].find(" 20"), std::string::npos) << cell_lines[0];
    EXPECT_NE(cell_lines[1].find("redct1"), std::string::npos);
    EXPECT_NE(cell_lines[1].find(" 0.5"), std::string::npos) << cell_lines[1];
}

// File / Print prints the plot, and the plot stays shown.
TEST_F(ParameterPlotTest, PrintedPageShowsThePlot) {
    plot(one("r0", "1", "3", "1"));
    ASSERT_TRUE(parameter_plot_shown());
    const QString pdf = QString::fromStdString(dir() + "/plot.pdf");
    {
        ModalCloser closer([&](QWidget* modal, int) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("filename")->setText(pdf);
            dialog->accept();
        });
        main_window_proc(window, WM_COMMAND, IDM_PRINT, 0);
    }
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains("QUORVANE parameter plot : No intervention")) << page.toStdString();
    EXPECT_TRUE(page.contains("Sweep: r0 from 1 to 3 by 1 (3 values)")) << page.toStdString();
    EXPECT_TRUE(parameter_plot_shown());
}

}  // namespace
