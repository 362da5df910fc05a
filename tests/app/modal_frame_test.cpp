// Dialogs and message boxes have a modal frame: a title and a close box,
// no minimize or maximize, and a minimize forced on them by a window
// manager is undone, with their owner.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>

#include "app/commands.h"
#include "app/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

class ModalFrameTest : public MainWindowFixture {};

TEST_F(ModalFrameTest, DialogsAndMessageBoxesHaveOnlyACloseBoxAndComeBackFromMinimize) {
    struct Case {
        const char* name;
        void (*open)(HWND);
    };
    const Case cases[] = {
        {"dialog", [](HWND w) { edit_main_parameters(w); }},
        {"message box", [](HWND w) { main_window_proc(w, WM_COMMAND, IDM_HELP, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qt::WindowFlags flags;
        bool came_back = false, owner_back = false;
        QWidget* owner = qt_window_record(window)->frame;
        ModalCloser closer([&](QWidget* modal, int) {
            flags = modal->windowFlags();
            modal->setWindowState(Qt::WindowMinimized);
            owner->setWindowState(Qt::WindowMinimized);
            process_events(100);
            came_back = !(modal->windowState() & Qt::WindowMinimized) && modal->isVisible();
            owner_back = !(owner->windowState() & Qt::WindowMinimized);
            close_modal(modal);
        });
        c.open(window);
        ASSERT_EQ(closer.all.size(), 1u);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(came_back);
        EXPECT_TRUE(owner_back);
    }
}

}  // namespace
