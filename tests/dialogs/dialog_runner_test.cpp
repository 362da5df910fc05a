// A dialog that cannot be shown: the user is told, and the program is asked
// to quit.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_runner.h"
#include "platform/qt/qt_message.h"

namespace {

TEST_F(DialogTest, DialogThatCannotBeShownIsReportedAndEndsTheProgram) {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    // The message box blocks run_parameter_dialog, so a 5 ms timer running in the box's own loop
    // records it and accepts it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            box->accept();
            poll.stop();
        }
    });
    poll.start(5);
    // run_parameter_dialog returns 1 when its dialog cannot be shown.
    EXPECT_EQ(run_parameter_dialog(nullptr, "Cng_Para7", main_parameters_proc), 1);
    EXPECT_EQ(text, "Unable to display dialog");
    EXPECT_EQ(caption, "Sysytem error");
    EXPECT_EQ(icon, QMessageBox::Critical);
    MSG message = {};
    // Besides the message box, a WM_QUIT with wParam 0 must be waiting in the layer's queue.
    ASSERT_TRUE(qt_take_message(&message));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
