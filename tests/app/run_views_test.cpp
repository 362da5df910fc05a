// Keeping, comparing and reading runs in the main window: the greyed Save
// item and the check marks, saving through the file dialog, the previous run
// kept for comparing, and the readout under the pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/print.h"
#include "app/readout.h"
#include "app/run_history.h"
#include "app/window_chart.h"
#include "model/run.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

// Reads the whole file in binary so contents compare byte for byte; a file that cannot be opened
// gives an empty string.
std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunViewsTest : public MainWindowFixture {
protected:
    // Sends the command straight to the window procedure, as the menu would, then processes
    // pending events so its effects are in place before the checks.
    void command(unsigned id) {
        ModalCloser closer;  // dialogs are cancelled
        main_window_proc(window, WM_COMMAND, id, 0);
        process_events(30);
    }
    QAction* item(int id) { return menu_item(window, id); }
    // Whether the items of Calculate, One-time, Intermittent and Compare are checked.
    std::vector<bool> checks() {
        std::vector<bool> marks;
        for (int id : {IDM_CALCULATE, IDM_ONE_TIME, IDM_INTERMITTENT, IDM_COMPARE})
            marks.push_back(item(id)->isChecked());
        return marks;
    }
    // Saves through the dialog, typing the name; what the dialog showed first.
    // The file dialog's folder and name as shown (the last time, when it
    // comes back after a failed save; it is then cancelled).
    QString save_as(const QString& name, int modals = 2) {
        // Stays empty when no file dialog opens, which is how the first test sees that the greyed
        // Save did nothing.
        QString shown;
        ModalCloser closer(
            [&](QWidget* modal, int index) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog) return close_modal(modal);
                auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
                shown = dialog->directory().absolutePath() + "|" + (field ? field->text() : QString());
                if (index > 0) return static_cast<QDialog*>(dialog)->reject();
                type_file_name_and_accept(dialog, name);
            },
            modals);
        main_window_proc(window, WM_COMMAND, IDM_SAVE_DATA, 0);
        process_events(30);
        // Keeps every modal seen, so a test can inspect the message box and the repeated dialog.
        last_seen = closer.all;
        return shown;
    }
    std::vector<ModalSeen> last_seen;
};

TEST_F(RunViewsTest, SaveIsGreyedAndChecksFollowTheSchemeAndTheOptions) {
    EXPECT_FALSE(item(IDM_SAVE_DATA)->isEnabled());
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false}));
    // Save is greyed, but WM_COMMAND is sent directly; an empty result means no file dialog
    // opened.
    QString shown = save_as("never.dat");  // the command arrives anyway
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(file_exists("never.dat"));

    command(IDM_ONE_TIME);
    EXPECT_TRUE(item(IDM_SAVE_DATA)->isEnabled());
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, false}));
    command(IDM_COMPARE);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true}));
    command(IDM_CALCULATE);
    // Calculate clears One-time, so the scheme marks exclude each other, while Compare is
    // independent of them.
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, true}));
    // Choosing the item itself does not toggle the mark; the command does.
    item(IDM_COMPARE)->trigger();
    // The action stays checked, so the QAction does not toggle itself; the command arrives as a
    // posted message.
    EXPECT_TRUE(item(IDM_COMPARE)->isChecked());
    MSG message;
    // Taking and dispatching that posted message runs the command, which clears the Compare mark.
    ASSERT_TRUE(next_message(&message));
    DispatchMessageA(&message);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(RunViewsTest, SavesTheCurrentRunAsTempDatOrCsv) {
    command(IDM_INTERMITTENT);
    // The run's own data file, read before any setting changes.
    const std::string temp_dat = read_file("temp.dat");
    model_parameters.r0 = 4;  // a setting changed since the run is not in its data
    // The first dialog offers the working folder and quorvane.dat, and the saved .dat equals
    // temp.dat byte for byte even though r0 is now 4.
    EXPECT_EQ(save_as("kept.dat"), QDir::currentPath() + "|quorvane.dat");
    EXPECT_EQ(read_file("kept.dat"), temp_dat);
    // An upper-case .CSV extension still gives comma-separated output with this header.
    save_as("kept.CSV");
    const std::string csv = read_file("kept.CSV");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "i,t,on_flag,B,S,E,I,R");
    // 800 rows of the run plus two more lines, as count_lines counts them.
    EXPECT_EQ(count_lines("kept.CSV"), 800 + 2);
    // Saving leaves the changed setting as it was.
    EXPECT_EQ(model_parameters.r0, 4);
    std::remove("kept.dat");
    std::remove("kept.CSV");
}

TEST_F(RunViewsTest, UnwritableFileGivesAMessageNamingItAndLeavesNoFile) {
    command(IDM_CALCULATE);
    // Three modals: the file dialog, the error message, then the file dialog again, which save_as
    // rejects.
    const QString again = save_as("/proc/quorvane.dat", 3);
    ASSERT_EQ(last_seen.size(), 3u);
    EXPECT_EQ(last_seen[2].class_name, "QFileDialog") << "the dialog comes back";
    // Shown is taken from the last file dialog, which offers the folder and name that failed.
    EXPECT_EQ(again, "/proc|quorvane.dat") << "with the name that failed";
    const ModalSeen& message = last_seen[1];
    EXPECT_EQ(message.class_name, "QMessageBox");
    EXPECT_EQ(message.title, "Error");
    EXPECT_TRUE(message.text.startsWith("Cannot save /proc/quorvane.dat:")) << message.text.toStdString();
    // Longer than the prefix plus a newline, so some reason text follows the name.
    EXPECT_GT(message.text.size(), QString("Cannot save /proc/quorvane.dat:\n").size());
    // The message box is parented to the window's frame widget.
    EXPECT_EQ(message.parent, static_cast<QWidget*>(qt_window_record(window)->frame));
    EXPECT_FALSE(file_exists("/proc/quorvane.dat"));
}

TEST_F(RunViewsTest, PreviousRunIsTheLastCompletedOneAndScalingKeepsIt) {
    command(IDM_COMPARE);
    command(IDM_CALCULATE);
    // With no earlier completed run, nothing is compared even though Compare is on.
    EXPECT_EQ(window_chart_overlays().compared_run.table, nullptr) << "no earlier run: only the current one";
    const double first_run_i = result_table.rows[400][2];
    // A new step count that affects only the next run.
    model_parameters.step_count = 1000;
    command(IDM_INTERMITTENT);
    ASSERT_EQ(window_chart_overlays().compared_run.table, &previous_table);
    // The compared run keeps 800, the first run's count, not the 1000 set for the new run.
    EXPECT_EQ(window_chart_overlays().compared_run.step_count, 800);
    EXPECT_EQ(previous_table.rows[400][2], first_run_i);
    EXPECT_NE(result_table.rows[400][2], first_run_i);
    // Scale opens a dialog that is cancelled; the previous run and its count survive.
    command(IDM_SCALE);
    EXPECT_EQ(window_chart_overlays().compared_run.step_count, 800);
    EXPECT_EQ(previous_table.rows[400][2], first_run_i);
    // Compare again switches the comparison off.
    command(IDM_COMPARE);
    EXPECT_EQ(window_chart_overlays().compared_run.table, nullptr);
}

// Counts strongly red pixels: red above 200 with green and blue below 100.
int red_pixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    return red;
}

// The page shows what the window shows: the earlier run too, but never the
// readout.
TEST_F(RunViewsTest, PrintedPageShowsTheComparedRunAndNoReadout) {
    QTemporaryDir folder;
    command(IDM_CALCULATE);
    command(IDM_INTERMITTENT);
    // With the pointer at 300, 300 a readout row exists, as the next line asserts.
    main_window_proc(window, WM_MOUSEMOVE, 0, MAKEWPARAM(300, 300));
    ASSERT_GE(readout_row(), 0);
    const QImage with_readout = printed_page(window, folder.filePath("readout.pdf"), 50);
    main_window_proc(window, WM_MOUSELEAVE, 0, 0);
    const QImage alone = printed_page(window, folder.filePath("alone.pdf"), 50);
    command(IDM_COMPARE);
    const QImage both = printed_page(window, folder.filePath("both.pdf"), 50);
    ASSERT_FALSE(alone.isNull());
    ASSERT_FALSE(both.isNull());
    // Pages printed with and without the readout are identical, so the readout is never printed.
    EXPECT_EQ(with_readout, alone);
    // The page with the compared run must have more than 20 such pixels beyond the page without
    // it.
    EXPECT_GT(red_pixels(both), red_pixels(alone) + 20);
}

TEST_F(RunViewsTest, ReadoutFollowsThePointerInsideTheFrameAndLeaves) {
    command(IDM_CALCULATE);
    QWidget* client = qt_window_record(window)->client;
    client->repaint();
    RECT area;
    GetClientRect(window, &area);
    // Day 100 lies in the middle of the default frame, half a client width across.
    const int x = area.right / 2, y = area.bottom / 2;
    main_window_proc(window, WM_MOUSEMOVE, 0, MAKEWPARAM(x, y));
    const int row = readout_row();
    // Within 4 rows of 400: at 0.25 day per row, as the row 7 readout shows 1.75, row 400 is day
    // 100.
    EXPECT_NEAR(row, 400, 4);
    const QImage plain = client->grab().toImage();
    EXPECT_EQ(readout_lines(row)[3].substr(0, 1), "I");
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2f", result_table.rows[row][2]);
    EXPECT_NE(readout_lines(row)[3].find(expected), std::string::npos);

    main_window_proc(window, WM_MOUSEMOVE, 0, MAKEWPARAM(2, 2));  // above the frame
    EXPECT_EQ(readout_row(), -1);
    const QImage without = client->grab().toImage();
    // Moving out of the frame redraws without the readout, so the image differs.
    EXPECT_NE(plain, without);
    main_window_proc(window, WM_MOUSEMOVE, 0, MAKEWPARAM(x, y));
    // Moving back in and then leaving clears the readout as well, giving the same image as outside
    // the frame.
    main_window_proc(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(readout_row(), -1);
    EXPECT_EQ(client->grab().toImage(), without);
}

TEST_F(RunViewsTest, ReadoutShowsNanAndInfinityAsPrintfDoes) {
    command(IDM_CALCULATE);
    result_table.rows[7][0] = std::nan("");
    result_table.rows[7][3] = -HUGE_VAL;
    const std::vector<std::string> lines = readout_lines(7);
    char nan_text[32], inf_text[32];
    std::snprintf(nan_text, sizeof nan_text, "%10.2f", std::nan(""));
    std::snprintf(inf_text, sizeof inf_text, "%10.2f", -HUGE_VAL);
    // Day comes from the row, not from column 0: row 7 gives 1.75 despite the NaN.
    EXPECT_EQ(lines[0], "Day                  1.75");
    // Values are printed with %10.2f after a 15-character label, so NaN and -inf appear exactly as
    // the C library prints them.
    EXPECT_EQ(lines[1], std::string("S              ") + nan_text);
    EXPECT_EQ(lines[4], std::string("R              ") + inf_text);
}

}  // namespace
