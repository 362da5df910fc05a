// A run command when temp.dat cannot be written: the chart still shows the
// whole run, and one message box says why, naming the file.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/run_history.h"
#include "app/window_run.h"
#include "model/run.h"
#include "model/run_summary.h"
#include "platform/qt/qt_window_record.h"
#include "tests/support/private_full_device.h"
#include "tests/app/app_test_support.h"

namespace {

class WindowRunTest : public MainWindowFixture {
protected:
    void TearDown() override {
        std::filesystem::remove_all("temp.dat");
        MainWindowFixture::TearDown();
    }
};

TEST_F(WindowRunTest, UnwritableTempDatIsReportedOnceAndTheChartStillShowsTheRun) {
    struct Case {
        const char* name;
        bool (*make)();  // false: the case cannot be set up here
        int error;
    };
    const Case cases[] = {
        {"a folder", [] { return std::filesystem::create_directory("temp.dat"); }, EISDIR},
        {"a full disk",
         [] {
             if (!private_full_device()) return false;
             std::filesystem::create_symlink(private_full_device(), "temp.dat");
             return true;
         },
         ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("temp.dat");
        if (!c.make()) {
            std::printf("skipped \"%s\": no private full device\n", c.name);
            continue;
        }
        result_table.rows[model_parameters.step_count][0] = 0;
        ModalCloser closer({}, 3);
        main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
        process_events(300);
        ASSERT_EQ(closer.all.size(), 1u);
        EXPECT_EQ(closer.seen.class_name, "QMessageBox");
        EXPECT_EQ(closer.seen.text, QString("Cannot write temp.dat: ") + std::strerror(c.error));
        EXPECT_EQ(closer.seen.title, "Error");
        EXPECT_EQ(closer.seen.icon, QMessageBox::Critical);
        EXPECT_EQ(closer.seen.parent, static_cast<QWidget*>(qt_window_record(window)->frame));
        EXPECT_GT(result_table.rows[model_parameters.step_count][0], 0.0);  // the last row is filled
        EXPECT_TRUE(client_shows_colour(window));
    }
}

// The window's run gives its summary and on-periods from its own rows, also
// when temp.dat cannot be opened: the figures of a run made only for them.
TEST_F(WindowRunTest, TheSummaryAndPeriodsComeFromTheRunItself) {
    struct Case {
        const char* name;
        unsigned command;  // its dialog is cancelled
        InterventionMode mode;
        bool folder;  // temp.dat is a folder
    };
    const Case cases[] = {
        {"no intervention", IDM_CALCULATE, NoIntervention, false},
        {"one-time", IDM_ONE_TIME, OneTime, false},
        {"intermittent", IDM_INTERMITTENT, Intermittent, false},
        {"intermittent, temp.dat a folder", IDM_INTERMITTENT, Intermittent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("temp.dat");
        if (c.folder) std::filesystem::create_directory("temp.dat");
        {
            ModalCloser closer({}, 2);  // the dialog, then the failure's message
            main_window_proc(window, WM_COMMAND, c.command, 0);
            process_events(100);
        }
        std::vector<OnPeriod> periods;
        const RunSummary expected = summarize_run(model_parameters, c.mode, &periods);
        const RunSummary& seen = current_run.summary;
        EXPECT_EQ(seen.peak_I, expected.peak_I);
        EXPECT_EQ(seen.day_of_peak_I, expected.day_of_peak_I);
        EXPECT_EQ(seen.peak_B, expected.peak_B);
        EXPECT_EQ(seen.day_of_peak_B, expected.day_of_peak_B);
        EXPECT_EQ(seen.final_S, expected.final_S);
        EXPECT_EQ(seen.final_R, expected.final_R);
        EXPECT_EQ(seen.reduced_steps, expected.reduced_steps);
        ASSERT_EQ(current_run.periods.size(), periods.size());
        for (size_t i = 0; i < periods.size(); ++i) {
            EXPECT_EQ(current_run.periods[i].first_step, periods[i].first_step);
            EXPECT_EQ(current_run.periods[i].last_step, periods[i].last_step);
        }
        if (c.mode == Intermittent) {
            EXPECT_GT(periods.size(), 1u);
        }
    }
}

TEST_F(WindowRunTest, WrittenRunShowsNoMessage) {
    ModalCloser closer;
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
    process_events(300);
    EXPECT_TRUE(closer.all.empty());
    EXPECT_EQ(run_file_status.reason[0], '\0');
}

// At the end only the temp.dat this process wrote goes: not a user's own, not
// one another instance (or anyone) wrote since.
TEST_F(WindowRunTest, OnlyTheTempDatThisProcessWroteIsDeletedAtTheEnd) {
    const auto write_own = [](const char* text) { std::ofstream("temp.dat", std::ios::trunc) << text; };
    struct Case {
        const char* name;
        bool run;
        void (*after_run)();
        bool deleted;
    };
    const Case cases[] = {
        {"a user's temp.dat, no run", false, nullptr, false},
        {"the run's own", true, nullptr, true},
        {"another file renamed over it", true,
         [] {
             std::ofstream("other.dat") << "another instance's\n";
             std::filesystem::rename("other.dat", "temp.dat");
         },
         false},
        {"written over in place", true, [] { std::ofstream("temp.dat", std::ios::trunc) << "rewritten\n"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_run_file();  // forgets the file of the case before
        write_own("the user's own data\n");
        if (c.run) {
            main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
            process_events(100);
        }
        if (c.after_run) c.after_run();
        remove_run_file();
        EXPECT_EQ(std::filesystem::exists("temp.dat"), !c.deleted);
    }
}

// A run the quarter-day step cannot follow is shown as computed, and one
// message box per run says from which day it is not finite and why.
TEST_F(WindowRunTest, ANonFiniteRunIsReportedOncePerRun) {
    model_parameters.r0 = 90;
    for (int run = 0; run < 2; ++run) {
        ModalCloser closer({}, 3);
        main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
        process_events(300);
        ASSERT_EQ(closer.all.size(), 1u);
        EXPECT_EQ(closer.seen.text,
                  "The run is not finite from day 8.5: R_0 of 90 over an infectious period of 2.4 "
                  "days spreads too fast for the quarter-day step.");
        EXPECT_EQ(closer.seen.title, "Warning");
        EXPECT_EQ(closer.seen.icon, QMessageBox::Warning);
    }
    model_parameters.r0 = 2.5;
    ModalCloser closer;
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
    process_events(300);
    EXPECT_TRUE(closer.all.empty());
}

}  // namespace
