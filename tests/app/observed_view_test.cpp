// Observed data in the main window: the items that need data, opening a
// file through the dialog (a faulty one changes nothing), the View toggle,
// the fit through its dialog, and the readout's observed lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <fstream>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/observed_commands.h"
#include "app/observed_readout.h"
#include "app/view_options.h"
#include "app/window_chart.h"
#include "model/run.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

class ObservedViewTest : public MainWindowFixture {
protected:
    QAction* item(int id) { return menu_item(window, id); }
    // Opens the file through the dialog, typing its name; then the message
    // box, if any, is closed with OK.
    std::vector<ModalSeen> open(const QString& name) {
        // The handler runs for each modal the command opens: the file dialog gets the name typed
        // and accepted, and any other modal is closed. closer.all records every modal seen, so
        // callers can check the error box's title and text.
        ModalCloser closer(
            [&](QWidget* modal, int) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                // qobject_cast yields null for anything that is not a QFileDialog, so an error box
                // takes this branch and is closed.
                if (!dialog) return close_modal(modal);
                type_file_name_and_accept(dialog, name);
            },
            2);
        main_window_proc(window, WM_COMMAND, IDM_OPEN_OBSERVED, 0);
        // Lets queued work from the accepted dialog finish before closer.all is read.
        process_events(30);
        return closer.all;
    }
};

TEST_F(ObservedViewTest, OpeningShowsTheDataAndAFaultyFileChangesNothing) {
    // A run exists first, yet both observed items stay disabled because no data has been loaded.
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
    EXPECT_FALSE(item(IDM_SHOW_OBSERVED)->isEnabled());
    EXPECT_FALSE(item(IDM_FIT_OBSERVED)->isEnabled());
    std::ofstream("cases.csv") << "day,daily,I\n0,0,1\n2,5,\n";
    std::ofstream("bad.csv") << "day,daily\n0,1\n2,-5\n";

    // A good file enables both items and turns the overlay on at once.
    open("cases.csv");
    ASSERT_EQ(window_observed.days.size(), 2u);
    EXPECT_TRUE(item(IDM_SHOW_OBSERVED)->isEnabled());
    EXPECT_TRUE(item(IDM_FIT_OBSERVED)->isEnabled());
    EXPECT_TRUE(item(IDM_SHOW_OBSERVED)->isChecked());
    // Each series has a pointer into the overlay; a column the file lacks, as at index 0 here,
    // stays null.
    const ObservedPoints shown = window_chart_overlays().observed_points;
    EXPECT_EQ(shown.count, 2);
    EXPECT_NE(shown.values[kObservedDaily], nullptr);
    EXPECT_NE(shown.values[2], nullptr);
    EXPECT_EQ(shown.values[0], nullptr);

    // seen[0] is the file dialog and seen[1] the error box it leads to.
    const std::vector<ModalSeen> seen = open("bad.csv");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "Error");
    EXPECT_TRUE(seen[1].text.contains("bad.csv, line 3: daily -5 is negative")) << seen[1].text.toStdString();
    // The faulty file leaves the earlier data whole: two days, with daily 5 on day 2.
    EXPECT_EQ(window_observed.days.size(), 2u);
    EXPECT_EQ(window_observed.series[kObservedDaily].values[1], 5);

    // The same command toggles the overlay off, which clears the days pointer handed to the chart.
    main_window_proc(window, WM_COMMAND, IDM_SHOW_OBSERVED, 0);
    EXPECT_FALSE(item(IDM_SHOW_OBSERVED)->isChecked());
    EXPECT_EQ(window_chart_overlays().observed_points.days, nullptr);
}

// A scenario whose observed file cannot be read is refused whole: its
// settings and the series it names are left as they were.
TEST_F(ObservedViewTest, AScenarioWhoseObservedFileIsMissingChangesNoSeries) {
    // Because the scenario is refused whole, series_shown stays all true even though it names only
    // E, and r0 stays at its default.
    std::ofstream("broken.scenario") << "r0 = 3\nseries = E\nobserved = missing.csv\n";
    ModalCloser closer(
        [&](QWidget* modal, int) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return close_modal(modal);
            type_file_name_and_accept(dialog, "broken.scenario");
        },
        2);
    main_window_proc(window, WM_COMMAND, IDM_OPEN_SCENARIO, 0);
    process_events(30);
    ASSERT_EQ(closer.all.size(), 2u);
    EXPECT_TRUE(closer.all[1].text.contains("missing.csv")) << closer.all[1].text.toStdString();
    EXPECT_EQ(std::vector<bool>(std::begin(view_options.series_shown), std::end(view_options.series_shown)),
              std::vector<bool>(kSeriesCount, true));
    EXPECT_EQ(model_parameters.r0, kDefaultParameters.r0);
}

TEST_F(ObservedViewTest, FitAppliesTheValuesRunsAndReports) {
    // Daily cases of a run with r0 2, read off quorvane's own run.
    model_parameters.r0 = 2;
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
    ObservedData data;
    // Days 0 to 150 in steps of 5 give 31 points. Each value is read from row day*4 (day 5 gives
    // row 20), in column 4.
    for (int day = 0; day <= 150; day += 5) data.days.push_back(day);
    data.series[kObservedDaily].present = true;
    for (double day : data.days) data.series[kObservedDaily].values.push_back(result_table.rows[int(day * 4)][4]);
    use_observed_data(data);
    // r0 moves away to 2.5 and the run is repeated, so the fit must bring it back to 2.
    model_parameters.r0 = 2.5;
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);

    ModalCloser closer(
        [](QWidget* modal, int index) {
            const QList<QCheckBox*> boxes = modal->findChildren<QCheckBox*>();
            // Only the first modal, with five check boxes and the first checked, is treated as the
            // fit dialog; the report that follows is closed.
            if (index > 0 || boxes.size() != 5 || !boxes[0]->isChecked()) return close_modal(modal);
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                if (button->text() == "Fit") button->click();  // r0 is checked from the start
        },
        2);
    main_window_proc(window, WM_COMMAND, IDM_FIT_OBSERVED, 0);
    process_events(30);
    ASSERT_EQ(closer.all.size(), 2u);
    EXPECT_EQ(closer.all[0].title, "Fit to observed data");
    EXPECT_EQ(closer.all[1].title, "Fitted values");
    EXPECT_TRUE(closer.all[1].text.startsWith("r0 = 2   std. error")) << closer.all[1].text.toStdString();
    EXPECT_NEAR(model_parameters.r0, 2, 1e-6);
    EXPECT_EQ(model_parameters.mode, NoIntervention);
    // The rerun after the fit writes temp.dat, and its header shows the fitted R_0.
    std::ifstream temp("temp.dat");
    std::string header;
    std::getline(temp, header);
    EXPECT_NE(header.find("R_0 =  2.00"), std::string::npos) << header;
}

TEST(ObservedReadout, ShowsTheObservationsOfTheNearestStep) {
    const double days[] = {0, 2, 2.1};
    const double daily[] = {1, 12.5, NAN};
    const double recovered[] = {NAN, 3, 7};
    const ObservedPoints points = {days, 3, {nullptr, nullptr, nullptr, recovered, daily}};
    // Step 8 at 0.25 days per step is day 2. Day 2.1 is step 8.4, which is also nearest to step 8.
    // Day 2 gives R 3 and daily 12.5; day 2.1 gives R 7, and its NaN daily adds no line.
    const std::vector<ObservedReadoutLine> at_two = observed_readout_lines(8, 0.25, points);
    ASSERT_EQ(at_two.size(), 3u);  // day 2: R and daily; day 2.1, nearest to step 8 too: R
    EXPECT_EQ(at_two[0].text, "Observed R           3.00");
    EXPECT_EQ(at_two[0].series, 3);
    EXPECT_EQ(at_two[1].text, "Obs. daily          12.50");
    EXPECT_EQ(at_two[1].series, 4);
    EXPECT_EQ(at_two[2].text, "Observed R           7.00");
    // Step 9 is day 2.25, and no day is nearest to it: 2.1 gives 8.4, so it stays with step 8.
    EXPECT_TRUE(observed_readout_lines(9, 0.25, points).empty());
    EXPECT_TRUE(observed_readout_lines(8, 0.25, ObservedPoints{}).empty());
}

}  // namespace
