// A thousand runs and repaints through the window procedure, the settings
// changing every time: what one run and repaint holds (GDI objects, memory)
// is given back, so the thousandth leaves the program as the first did.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>
#include <fstream>
#include <unistd.h>

#include "app/commands.h"
#include "app/main_window.h"
#include "model/parameters.h"
#include "platform/gdi/gdi_handles.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

// The sanitizers' allocator keeps freed memory aside for a while to catch
// uses after free; here that would read as growth. The rest of their checks
// stay on.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0"; }

namespace {

long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class SoakTest : public MainWindowFixture {
protected:
    // Settings that change with every iteration and keep each run short.
    static void vary_settings(int i) {
        model_parameters.step_count = 20 + i % 50;
        model_parameters.r0 = 1.5 + (i % 7) * 0.5;
        model_parameters.latent_period = 1 + (i % 5);
        model_parameters.one_time[i % 5] = {0.1 * (i % 9), 2.0 * (i % 4), 3.0 + (i % 6)};
        model_parameters.intermittent = {0.05 * (i % 20), 100.0 + i % 300, 10.0 + i % 40};
        chart_scale = {0, 5.0 + i % 30, i % 3 == 0 ? -100.0 : 0.0, 200.0 + 100 * (i % 9)};
    }
    // One command through the window procedure, its dialog (if any) closed,
    // then the repaint it asked for, painted at once.
    void command_and_repaint(unsigned id) {
        ModalCloser closer;
        main_window_proc(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        qt_window_record(window)->client->repaint();
    }
    // Mostly Calculate; now and then each dialog command.
    static unsigned command_for(int i) {
        switch (i % 100) {
            case 20: return IDM_MAIN_PARAMETERS;
            case 40: return IDM_ONE_TIME;
            case 60: return IDM_INTERMITTENT;
            case 80: return IDM_SCALE;
            default: return IDM_CALCULATE;
        }
    }
};

TEST_F(SoakTest, AThousandRunsAndRepaintsHoldNoMoreThanTheFirst) {
    qt_window_record(window)->frame->resize(160, 140);  // a small client area keeps each repaint cheap
    // The first run goes through every command once, so that what Qt makes
    // once and keeps (dialog styles, glyph caches) is already there.
    vary_settings(0);
    for (unsigned id : {IDM_CALCULATE, IDM_MAIN_PARAMETERS, IDM_ONE_TIME, IDM_INTERMITTENT, IDM_SCALE})
        command_and_repaint(id);
    const int objects_after_first = gdi_live_object_count();
    const long resident_after_first = resident_bytes();

    for (int i = 1; i < 1000; ++i) {
        vary_settings(i);
        command_and_repaint(command_for(i));
    }
    // The last command ran: 69 steps, three header lines and 70 rows.
    EXPECT_EQ(count_lines("temp.dat"), 73);
    EXPECT_EQ(gdi_live_object_count(), objects_after_first);
    EXPECT_LE(resident_bytes() - resident_after_first, 1L << 20)
        << "after the first run " << resident_after_first << " bytes, after the last " << resident_bytes();
}

}  // namespace
