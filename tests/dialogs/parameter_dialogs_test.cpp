// The four parameter dialogs as a user meets them: opened through their
// runners, typed into key by key, confirmed with Enter or left with Escape,
// and followed by the run the main window makes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include "chart/view.h"
#include "dialog_test_support.h"
#include "dialogs/dialogs.h"
#include "model/run.h"
#include "platform/qt/qt_dc.h"

namespace {

using Typing = std::vector<std::pair<int, QString>>;

// Runs each parameter dialog through its runner while a when_dialog_shown action plays the user,
// and checks the runner's result (0 after an accepted Enter, 1 after Escape) against the globals
// model_parameters and chart_scale that the dialogs read and write. kDialogs ties each template to
// its caption, runner and the text every control shows for the defaults; confirm is the usual
// sequence of typing, Enter and, only on refusal, Escape. Accepted settings are then run with
// run_simulation, and temp.dat is read back line by line to check its header and rows. Tests
// looping over cases reset the globals themselves, as stored values carry over.
std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Opens a dialog through its runner, types, presses Enter and, if the dialog
// refuses, Escape. Returns the runner's result; *refused tells whether
// Enter left the dialog open.
int confirm(int (*runner)(HWND), const Typing& typing, bool* refused = nullptr) {
    // Registered before the runner starts, because the runner's modal loop doesn't return until
    // the dialog ends; the captured typing and refused outlive the action, which runs inside
    // runner(nullptr) below.
    when_dialog_shown([&](DialogWindow* dialog) {
        for (const auto& [id, text] : typing) type_into(dialog, id, text);
        press_key(dialog, Qt::Key_Return);
        // Read right after Enter: still open means refused, and Escape then ends the dialog so the
        // runner returns instead of leaving it to the watchdog.
        bool open = still_open(dialog);
        if (refused) *refused = open;
        if (open) press_key(dialog, Qt::Key_Escape);
    });
    return runner(nullptr);
}

// Exact comparisons: defaults shown in the dialog's formats and read back must give the very same
// doubles, e.g. "  2.50" back to 2.5; slots are reported from 1.
void expect_same(const ModelParameters& a, const ModelParameters& b) {
    EXPECT_EQ(a.equation_count, b.equation_count);
    EXPECT_EQ(a.step_count, b.step_count);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.r0, b.r0);
    EXPECT_EQ(a.latent_period, b.latent_period);
    EXPECT_EQ(a.infectious_period, b.infectious_period);
    for (int k = 0; k < kOneTimeSlots; ++k) {
        EXPECT_EQ(a.one_time[k].redct, b.one_time[k].redct) << "slot " << k + 1;
        EXPECT_EQ(a.one_time[k].t_srt, b.one_time[k].t_srt) << "slot " << k + 1;
        EXPECT_EQ(a.one_time[k].t_stp, b.one_time[k].t_stp) << "slot " << k + 1;
    }
    EXPECT_EQ(a.intermittent.reduction, b.intermittent.reduction);
    EXPECT_EQ(a.intermittent.on_threshold, b.intermittent.on_threshold);
    EXPECT_EQ(a.intermittent.off_threshold, b.intermittent.off_threshold);
    EXPECT_EQ(a.dt, b.dt);
    EXPECT_EQ(a.initial_state.S, b.initial_state.S);
    EXPECT_EQ(a.initial_state.E, b.initial_state.E);
    EXPECT_EQ(a.initial_state.I, b.initial_state.I);
    EXPECT_EQ(a.initial_state.R, b.initial_state.R);
}

void expect_default_scale() {
    EXPECT_EQ(chart_scale.xmin, kDefaultChartScale.xmin);
    EXPECT_EQ(chart_scale.xmax, kDefaultChartScale.xmax);
    EXPECT_EQ(chart_scale.ymin, kDefaultChartScale.ymin);
    EXPECT_EQ(chart_scale.ymax, kDefaultChartScale.ymax);
}

// shown pairs a control id with the whole text it shows for the defaults, leading spaces included,
// so widths and precisions are checked too.
struct DialogCase {
    const char* template_name;
    const char* caption;
    int (*runner)(HWND);
    std::vector<std::pair<int, const char*>> shown;
};

// The intermittent dialog is expected to carry the same caption as the one-time dialog.
const DialogCase kDialogs[] = {
    {"Cng_Para0",
     "Change Parameter0",
     edit_main_parameters,
     {{205, "  2.50"},
      {206, "  2.40"},
      {207, "  2.40"},
      {208, "  200.00"},
      {210, "99999.00"},
      {211, "   1.00"},
      {212, "   0.00"},
      {213, "   0.00"}}},
    {"Cng_Para1",
     "One-time intervention",
     edit_one_time_interventions,
     {{220, " 0.800"},
      {221, " 10.00"},
      {222, " 70.00"},
      {223, " 0.000"},
      {224, " 70.00"},
      {225, " 70.00"},
      {232, " 0.000"},
      {233, " 70.00"},
      {234, " 70.00"}}},
    {"Cng_Para2",
     "One-time intervention",
     edit_intermittent_intervention,
     {{251, " 0.800"}, {252, "350.00"}, {253, " 50.00"}}},
    {"Cng_Scale",
     "Change Scale of Axis",
     edit_axis_scale,
     {{201, "           0"}, {202, "         200"}, {203, "           0"}, {204, "        1000"}}},
};

// Keeps a picture of a dialog when QUORVANE_SCREENSHOT_DIR names a folder.
void keep_picture(DialogWindow* dialog, const char* name) {
    // Without the variable nothing is saved; the folder is created if missing and the file is
    // named after the template.
    const char* folder = std::getenv("QUORVANE_SCREENSHOT_DIR");
    if (!folder) return;
    QDir().mkpath(folder);
    dialog->widget->grab().save(QString("%1/%2.png").arg(folder, name));
}

TEST_F(DialogTest, EachDialogShowsTheSettingsInItsFormatsAndEscapeCancels) {
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.template_name);
        std::vector<std::pair<int, std::string>> seen;
        QString caption;
        when_dialog_shown([&](DialogWindow* dialog) {
            caption = dialog->widget->windowTitle();
            for (const auto& [id, text] : c.shown) seen.emplace_back(id, item_text(dialog, id).toStdString());
            keep_picture(dialog, c.template_name);
            // A key typed before Escape, so the checks after the runner show that Escape throws
            // typed text away.
            type_into(dialog, c.shown.front().first, "5");
            press_key(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(c.runner(nullptr), 1);
        EXPECT_EQ(caption, c.caption);
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(seen.at(i).second, c.shown[i].second);
        expect_same(model_parameters, kDefaultParameters);
        expect_default_scale();
    }
}

TEST_F(DialogTest, ConfirmingAnUneditedDialogChangesNothing) {
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.template_name);
        // Enter with nothing typed must read every shown default back unchanged and return 0.
        EXPECT_EQ(confirm(c.runner, {}), 0);
        expect_same(model_parameters, kDefaultParameters);
        expect_default_scale();
    }
}

TEST_F(DialogTest, MainParametersAreStoredAndTheRunUsesThem) {
    // T_max 100.9 is expected as 400 steps, as the default 200 gives 800 and 0.5 gives 0 below:
    // the fraction of a day adds none. S(0) isn't typed here; R(0) typed as 99990 is expected back
    // as 99970 with S(0) at 0.
    ASSERT_EQ(confirm(edit_main_parameters,
                      {{205, "3"}, {206, "3.5"}, {207, "2"}, {208, "100.9"}, {211, "10"}, {212, "20"}, {213, "99990"}}),
              0);
    EXPECT_EQ(model_parameters.r0, 3);
    EXPECT_EQ(model_parameters.latent_period, 3.5);
    EXPECT_EQ(model_parameters.step_count, 400);
    const StateVector& s = model_parameters.initial_state;
    EXPECT_EQ(s.S, 0);
    EXPECT_EQ(s.E, 10);
    EXPECT_EQ(s.I, 20);
    EXPECT_EQ(s.R, 99970);

    ASSERT_EQ(run_simulation(NoIntervention), 0);
    std::vector<std::string> lines = read_lines(temp_dat());
    ASSERT_EQ(lines.size(), 404u);
    EXPECT_EQ(lines[0], "% QUORVANE : R_0 =  3.00,  Latent period =  3.50,  Infectious period =  2.00");
    EXPECT_EQ(lines[3], "    0      0.00     0      0.00      0.00     10.00     20.00  99970.00");
}

// check runs after the runner has returned, so it sees what OK stored and Escape left in place.
struct RefusalCase {
    const char* name;
    Typing typing;
    bool refused;
    std::function<void()> check;
};

// OK stores field after field and stops at the first it cannot take; what
// it stored stays when the user then cancels.
TEST_F(DialogTest, MainParametersKeepWhatWasReadBeforeARefusal) {
    // Negative E(0) is stored and then refused, while a blank or non-numeric T_max stops the
    // reading before E(0), which keeps its 1; trailing letters after a number and a T_max of half
    // a day are taken.
    const RefusalCase cases[] = {
        {"negative E(0)",
         {{205, "3"}, {206, "4"}, {211, "-1"}},
         true,
         [] {
             EXPECT_EQ(model_parameters.r0, 3);
             EXPECT_EQ(model_parameters.latent_period, 4);
             EXPECT_EQ(model_parameters.initial_state.E, -1);
             EXPECT_EQ(model_parameters.initial_state.S, 99999);
             EXPECT_EQ(model_parameters.step_count, 800);
         }},
        {"blank T_max",
         {{205, "3"}, {208, ""}, {211, "50"}},
         true,
         [] {
             EXPECT_EQ(model_parameters.r0, 3);
             EXPECT_EQ(model_parameters.initial_state.E, 1);
             EXPECT_EQ(model_parameters.step_count, 800);
         }},
        {"T_max that is no number",
         {{205, "3"}, {208, "nan"}, {211, "50"}},
         true,
         [] {
             EXPECT_EQ(model_parameters.r0, 3);
             EXPECT_EQ(model_parameters.initial_state.E, 1);
             EXPECT_EQ(model_parameters.step_count, 800);
         }},
        {"number followed by letters", {{205, "3abc"}}, false, [] { EXPECT_EQ(model_parameters.r0, 3); }},
        {"half a day", {{208, "0.5"}}, false, [] { EXPECT_EQ(model_parameters.step_count, 0); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        model_parameters = kDefaultParameters;
        bool refused = false;
        EXPECT_EQ(confirm(edit_main_parameters, c.typing, &refused), c.refused ? 1 : 0);
        EXPECT_EQ(refused, c.refused);
        c.check();
    }
}

// The window's picture of the last run, drawn as a paint would draw it.
void draw_chart_on_image() {
    // The image isn't checked; the test only needs render_view to return with the settings given.
    // The HDC wraps the painter and is destroyed while the painter still exists.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    HDC dc = qt_dc_create(&painter);
    render_view(dc, 0, 0, image.width(), image.height());
    qt_dc_destroy(dc);
}

// Whatever the user types, the step count stays within its limits; and
// settings no dialog takes (infinite or undefined numbers, set some other
// way) still give a run and a chart that return.
TEST_F(DialogTest, ImpossibleNumbersLeaveASaneStepCountAndARunAndChartThatReturn) {
    const struct {
        const char* t_max;
        int32_t steps;
    } cases[] = {{"1e30", 40000}, {"-1e30", 0}, {"1e308", 40000}, {"-1e308", 0}, {"-3", -12}};
    // Huge T_max values are held to 40000 and 0 steps, while -3 gives -12, four steps a day as 200
    // gives 800.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t_max);
        model_parameters = kDefaultParameters;
        ASSERT_EQ(confirm(edit_main_parameters, {{208, c.t_max}}), 0);
        EXPECT_EQ(model_parameters.step_count, c.steps);
        // Settings no dialog accepts, put in directly after the confirmed step count.
        model_parameters.r0 = std::nan("");
        model_parameters.latent_period = INFINITY;
        model_parameters.initial_state.I = std::nan("");
        model_parameters.mode = NoIntervention;
        EXPECT_EQ(run_simulation(NoIntervention), 0);
        // A negative step count counts as none: -12 leaves only the header lines and the row at
        // time 0.
        EXPECT_EQ(read_lines(temp_dat()).size(), 4u + std::max(0, c.steps));
        draw_chart_on_image();
    }
}

TEST_F(DialogTest, HugeValueIsShownInExponentFormAndSurvivesConfirmation) {
    // Too wide for the fixed format, 1e70 is expected shown as "1e+70" and read back on Enter as
    // exactly 1e70.
    model_parameters.r0 = 1e70;
    QString shown;
    when_dialog_shown([&](DialogWindow* dialog) {
        shown = item_text(dialog, 205);
        press_key(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(edit_main_parameters(nullptr), 0);
    EXPECT_EQ(shown, "1e+70");
    EXPECT_EQ(model_parameters.r0, 1e70);
}

TEST_F(DialogTest, OneTimeWindowsAreStoredInOrderAndRun) {
    // Windows are put in order as stored: slot 1 typed 30 to 20 ends at 30 to 30, slot 2 typed 25
    // to 28 becomes 30 to 30 behind it, and slot 3 keeps 70 to 70.
    ASSERT_EQ(confirm(edit_one_time_interventions, {{220, "0.5"}, {221, "30"}, {222, "20"}, {224, "25"}, {225, "28"}}),
              0);
    const OneTimeIntervention* slot = model_parameters.one_time;
    EXPECT_EQ(slot[0].redct, 0.5);
    EXPECT_EQ(slot[0].t_stp, 30);
    EXPECT_EQ(slot[1].t_srt, 30);
    EXPECT_EQ(slot[1].t_stp, 30);
    EXPECT_EQ(slot[2].t_srt, 70);

    ASSERT_EQ(run_simulation(OneTime), 0);
    std::vector<std::string> lines = read_lines(temp_dat());
    ASSERT_EQ(lines.size(), 804u);
    EXPECT_EQ(lines[1],
              "% One-time intervention: (redct, from, to) = 1 ( 0.500,   30.00,   30.00) : "
              "2 ( 0.000,   30.00,   30.00) : 3 ( 0.000,   70.00,   70.00)");
}

TEST_F(DialogTest, OneTimeRefusalAtSlotThreeKeepsSlotsOneAndTwoAsTyped) {
    bool refused = false;
    // Slot 3's blank field is refused before any ordering, so slots 1 and 2 keep their unordered
    // 30 to 20 and 25 to 28.
    EXPECT_EQ(
        confirm(edit_one_time_interventions, {{221, "30"}, {222, "20"}, {224, "25"}, {225, "28"}, {226, ""}}, &refused),
        1);
    EXPECT_TRUE(refused);
    const OneTimeIntervention* slot = model_parameters.one_time;
    EXPECT_EQ(slot[0].t_srt, 30);
    EXPECT_EQ(slot[0].t_stp, 20);
    EXPECT_EQ(slot[1].t_srt, 25);
    EXPECT_EQ(slot[1].t_stp, 28);
    EXPECT_EQ(slot[2].redct, 0);
    EXPECT_EQ(slot[2].t_srt, 70);
}

TEST_F(DialogTest, IntermittentSettingsAreStoredAsTypedAndSlotOneFitsTheRun) {
    model_parameters.one_time[0] = {0.8, 70, 70};
    // Off-threshold 200 above on-threshold 100 is kept as typed; slot one's stop is expected to
    // move from 70 to 69.75.
    ASSERT_EQ(confirm(edit_intermittent_intervention, {{251, "0.5"}, {252, "100"}, {253, "200"}}), 0);
    EXPECT_EQ(model_parameters.intermittent.on_threshold, 100);
    EXPECT_EQ(model_parameters.intermittent.off_threshold, 200);
    EXPECT_EQ(model_parameters.one_time[0].t_stp, 69.75);

    ASSERT_EQ(run_simulation(Intermittent), 0);
    std::vector<std::string> lines = read_lines(temp_dat());
    ASSERT_EQ(lines.size(), 804u);
    EXPECT_EQ(lines[1],
              "% Intermittent intervention: Reduction =50.000%,  On-threshold =100.00,  Off-threshold =200.00");
}

TEST_F(DialogTest, CancelledIntermittentDialogAppliesNothing) {
    model_parameters.one_time[0] = {0.8, 70, 70};
    when_dialog_shown([](DialogWindow* dialog) {
        type_into(dialog, 251, "0.1");
        press_key(dialog, Qt::Key_Escape);
    });
    // Escape leaves both the reduction and slot one's stop as they were.
    EXPECT_EQ(edit_intermittent_intervention(nullptr), 1);
    EXPECT_EQ(model_parameters.intermittent.reduction, 0.8);
    EXPECT_EQ(model_parameters.one_time[0].t_stp, 70);
}

TEST_F(DialogTest, AxisRangeTypedInExponentFormIsStoredAndShownPlainNextTime) {
    ASSERT_EQ(confirm(edit_axis_scale, {{201, "300"}, {202, "1e3"}}), 0);
    EXPECT_EQ(chart_scale.xmin, 300);  // above xmax, as typed
    EXPECT_EQ(chart_scale.xmax, 1000);
    QString shown;
    when_dialog_shown([&](DialogWindow* dialog) {
        shown = item_text(dialog, 202);
        press_key(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(edit_axis_scale(nullptr), 1);
    // The next opening shows 1000 right-aligned in twelve characters, with no exponent.
    EXPECT_EQ(shown, "        1000");
}

TEST_F(DialogTest, BlankAxisRangeRefusesAfterStoringTheRangesBeforeIt) {
    bool refused = false;
    // A single space counts as blank; xmin and xmax before it are stored, ymax after it is never
    // read and keeps 1000.
    EXPECT_EQ(confirm(edit_axis_scale, {{201, "10"}, {202, "50"}, {203, " "}, {204, "5"}}, &refused), 1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(chart_scale.xmin, 10);
    EXPECT_EQ(chart_scale.xmax, 50);
    EXPECT_EQ(chart_scale.ymin, 0);
    EXPECT_EQ(chart_scale.ymax, 1000);
}

}  // namespace
