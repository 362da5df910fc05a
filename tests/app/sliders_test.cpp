// The Sliders window driven through its messages on the offscreen platform:
// what a slider position applies (through the dialogs' rules, refusals
// included), how positions that come faster than runs collapse into one run
// of the newest, which run Compare keeps for a drag, and how the sliders
// follow a dialog's OK, an opened scenario and a change of scheme.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <cstdio>
#include <fstream>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/run_history.h"
#include "app/view_options.h"
#include "dialogs/sliders_dialog.h"
#include "model/parameters.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_focus.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

class SlidersTest : public MainWindowFixture {
protected:
    void command(unsigned id) { main_window_proc(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    HWND open() {
        command(IDM_SLIDERS);
        HWND sliders = sliders_window();
        EXPECT_NE(sliders, nullptr);
        return sliders;
    }
    HWND bar(int row) { return GetDlgItem(sliders_window(), kSliderTrackbar + row); }
    // The user moves slider `row` to `position`: the notification a trackbar sends.
    void move(int row, int position, int code = TB_THUMBTRACK) {
        SendMessageA(bar(row), TBM_SETPOS, TRUE, position);
        SendMessageA(sliders_window(), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar(row)));
    }
    void end_move(int row) {
        SendMessageA(sliders_window(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(bar(row)));
    }
    // The message loop's turn: what was posted is handled.
    void pump() {
        MSG message;
        while (next_message(&message, 30)) {
            if (!IsDialogMessageA(sliders_window(), &message)) DispatchMessageA(&message);
        }
    }
    std::string text(int id) {
        char buffer[256];
        GetDlgItemTextA(sliders_window(), id, buffer, sizeof buffer);
        return buffer;
    }
};

struct MoveCase {
    InterventionMode scheme;
    int row;
    int position;
    double ModelParameters::*field;  // null: read through one_time / intermittent below
    double expected;
    const char* value_text;
    double expected_stop1;  // after the one-time rules, or -1 when not looked at
};

TEST_F(SlidersTest, APositionAppliesItsValueThroughTheDialogsRulesAndRerunsTheScheme) {
    const MoveCase cases[] = {
        {NoIntervention, 0, 47, &ModelParameters::r0, 2.35, "2.35", -1},
        {NoIntervention, 0, 0, &ModelParameters::r0, 0, "0", -1},
        {NoIntervention, 1, 1, &ModelParameters::latent_period, 0.25, "0.25", -1},
        {NoIntervention, 2, 120, &ModelParameters::infectious_period, 30, "30", -1},
        {OneTime, 3, 55, nullptr, 0.55, "0.55", 70},
        // A stop before the start is raised to it, as the One-time dialog's OK does.
        {OneTime, 5, 20, nullptr, 10, "10", 10},
        // A start after the stop takes the stop along.
        {OneTime, 4, 400, nullptr, 100, "100", 100},
        {Intermittent, 4, 40, nullptr, 200, "200", -1},
        {Intermittent, 3, 100, nullptr, 1, "1", -1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << " row " << c.row << " at " << c.position);
        reset_program_state();
        model_parameters.mode = c.scheme;
        open();
        move(c.row, c.position);
        end_move(c.row);
        pump();
        double value = 0;
        if (c.field) value = model_parameters.*c.field;
        else if (c.scheme == OneTime)
            value = c.row == 3   ? model_parameters.one_time[0].redct
                    : c.row == 4 ? model_parameters.one_time[0].t_srt
                                 : model_parameters.one_time[0].t_stp;
        else value = c.row == 3 ? model_parameters.intermittent.reduction : model_parameters.intermittent.on_threshold;
        EXPECT_EQ(value, c.expected);
        if (c.expected_stop1 >= 0) {
            EXPECT_EQ(model_parameters.one_time[0].t_stp, c.expected_stop1);
        }
        EXPECT_EQ(text(kSliderValue + c.row), c.value_text);
        EXPECT_EQ(model_parameters.mode, c.scheme);
        EXPECT_TRUE(current_run.made);
        EXPECT_EQ(current_run.settings.r0, model_parameters.r0);
        EXPECT_EQ(count_lines("temp.dat"), 804);
    }
}

TEST_F(SlidersTest, ARefusedValueRunsNothingAndTheWindowSaysWhy) {
    // A latent period the main dialog shows as 0.00, which its OK refuses.
    model_parameters.latent_period = 0.001;
    open();
    const int beeps = qt_beep_count();
    move(0, 60);
    pump();
    // Further positions of the same refusal keep quiet.
    move(0, 62);
    pump();
    EXPECT_EQ(qt_beep_count(), beeps + 1);
    EXPECT_EQ(model_parameters.r0, 2.5);
    EXPECT_FALSE(current_run.made);
    EXPECT_FALSE(file_exists("temp.dat"));
    EXPECT_NE(text(kSliderStatus).find("latent"), std::string::npos) << text(kSliderStatus);
    EXPECT_NE(text(kSliderStatus).find("must be above 0"), std::string::npos) << text(kSliderStatus);
    // The latent slider itself puts it right, and R_0 then runs.
    move(1, 8);
    pump();
    move(0, 60);
    pump();
    EXPECT_EQ(model_parameters.latent_period, 2);
    EXPECT_EQ(model_parameters.r0, 3);
    EXPECT_TRUE(current_run.made);
}

// A modal dialog disables the main window and owns the settings until it
// ends: a slider moved meanwhile runs nothing and goes back.
TEST_F(SlidersTest, WhileTheMainWindowIsDisabledAMoveRunsNothing) {
    open();
    QWidget* frame = qt_window_record(window)->frame;
    frame->setEnabled(false);
    move(0, 80);
    pump();
    frame->setEnabled(true);
    EXPECT_EQ(model_parameters.r0, 2.5);
    EXPECT_FALSE(current_run.made);
    EXPECT_EQ(SendMessageA(bar(0), TBM_GETPOS, 0, 0), 50);
}

struct CountedRun {
    double r0;
    bool first_of_move;
};
std::vector<CountedRun> counted;
void count_run(HWND, bool first_of_move) { counted.push_back({model_parameters.r0, first_of_move}); }
const SlidersHost counting_host = {count_run};

TEST_F(SlidersTest, PositionsFasterThanRunsCollapseIntoOneRunOfTheNewest) {
    ASSERT_TRUE(show_sliders(window, &counting_host));
    counted.clear();
    // Three positions of a drag before the loop comes round: one run.
    move(0, 10);
    move(0, 20);
    move(0, 30);
    pump();
    // Two more, then the thumb is let go before they are run: still one
    // run, the last of this move.
    move(0, 40);
    move(0, 50, TB_THUMBPOSITION);
    end_move(0);
    pump();
    // A key press is a move of its own.
    move(0, 60, TB_LINEDOWN);
    end_move(0);
    pump();
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].r0, 1.5);
    EXPECT_TRUE(counted[0].first_of_move);
    EXPECT_EQ(counted[1].r0, 2.5);
    EXPECT_FALSE(counted[1].first_of_move);
    EXPECT_EQ(counted[2].r0, 3);
    EXPECT_TRUE(counted[2].first_of_move);
}

TEST_F(SlidersTest, CompareKeepsTheRunFromBeforeTheDrag) {
    command(IDM_COMPARE);
    command(IDM_CALCULATE);
    open();
    for (int position : {60, 70, 80}) {
        move(0, position);
        pump();
    }
    end_move(0);
    pump();
    EXPECT_EQ(current_run.settings.r0, 4);
    EXPECT_EQ(previous_run.settings.r0, 2.5);
    move(0, 20, TB_PAGEUP);
    end_move(0);
    pump();
    EXPECT_EQ(current_run.settings.r0, 1);
    EXPECT_EQ(previous_run.settings.r0, 4);
}

TEST_F(SlidersTest, TheSlidersFollowADialogsOkAScenarioAndTheScheme) {
    HWND sliders = open();
    {
        ModalCloser closer([](QWidget* modal, int) {
            DialogWindow* dialog = active_dialog();
            if (!dialog) return close_modal(modal);
            SetDlgItemTextA(dialog, 205, "3.1");
            SetDlgItemTextA(dialog, 208, "100");
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        command(IDM_MAIN_PARAMETERS);
    }
    EXPECT_EQ(SendMessageA(bar(0), TBM_GETPOS, 0, 0), 62);
    EXPECT_EQ(text(kSliderValue), "3.1");
    // No intervention: the intervention rows are put away, and a line says where they are.
    for (int row = 3; row < kSliderRows; ++row) EXPECT_FALSE(IsWindowVisible(bar(row)));
    EXPECT_FALSE(text(kSliderStatus).empty());
    {
        ModalCloser closer;  // cancelled: the scheme changes all the same
        command(IDM_ONE_TIME);
    }
    EXPECT_TRUE(IsWindowVisible(bar(5)));
    EXPECT_EQ(text(kSliderCaption + 5), "Stop 1");
    EXPECT_EQ(SendMessageA(bar(5), TBM_GETPOS, 0, 0), 280);  // 70 days; T_max is now 100
    SendMessageA(bar(5), TBM_SETPOS, TRUE, 1000);
    EXPECT_EQ(SendMessageA(bar(5), TBM_GETPOS, 0, 0), 400);
    {
        ModalCloser closer;
        command(IDM_INTERMITTENT);
    }
    EXPECT_EQ(text(kSliderCaption + 4), "On at I");
    EXPECT_EQ(text(kSliderValue + 4), "350");
    // An opened scenario: its settings and its scheme.
    std::ofstream("class.scenario") << "scheme = one-time\nr0 = 1.8\nstart1 = 20.5\n";
    {
        ModalCloser closer([](QWidget* modal, int) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (!files) return close_modal(modal);
            type_file_name_and_accept(files, QDir::current().absoluteFilePath("class.scenario"));
        });
        command(IDM_OPEN_SCENARIO);
    }
    std::remove("class.scenario");
    EXPECT_EQ(SendMessageA(bar(0), TBM_GETPOS, 0, 0), 36);
    EXPECT_EQ(text(kSliderValue), "1.8");
    EXPECT_EQ(text(kSliderCaption + 4), "Start 1");
    EXPECT_EQ(text(kSliderValue + 4), "20.5");
    EXPECT_EQ(SendMessageA(bar(4), TBM_GETPOS, 0, 0), 82);
    // Escape puts the window away; the menu brings the same window back.
    SendMessageA(sliders, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindowVisible(sliders));
    command(IDM_SLIDERS);
    EXPECT_EQ(sliders_window(), sliders);
    EXPECT_TRUE(IsWindowVisible(sliders));
}

}  // namespace
