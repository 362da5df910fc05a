// The default-button frame in a real dialog follows the focus, as on
// Windows: a focused push button is the default; with an edit field
// focused the template's default button (OK) is.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/dialogs.h"
#include "tests/app/app_test_support.h"

namespace {

class DefaultButtonTest : public MainWindowFixture {};

TEST_F(DefaultButtonTest, FrameFollowsTheFocus) {
    struct Step {
        const char* focus;  // a button's text, or "edit"
        const char* framed;
    };
    const Step steps[] = {{"edit", "OK"}, {"Cancel", "Cancel"}, {"Help", "Help"}, {"edit", "OK"}, {"OK", "OK"}};
    std::vector<std::string> failures;
    ModalCloser closer([&](QWidget* dialog, int) {
        QPushButton* buttons[3] = {};
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == "OK") buttons[0] = b;
            if (b->text() == "Cancel") buttons[1] = b;
            if (b->text() == "Help") buttons[2] = b;
        }
        QLineEdit* edit = dialog->findChildren<QLineEdit*>().value(0);
        for (const Step& step : steps) {
            QWidget* target = edit;
            for (QPushButton* b : buttons)
                if (b && b->text() == step.focus) target = b;
            target->setFocus(Qt::TabFocusReason);
            process_events(20);
            for (QPushButton* b : buttons) {
                if (!b) continue;
                const bool want = b->text() == step.framed;
                if (b->isDefault() != want)
                    failures.push_back(std::string("focus ") + step.focus + ": " + b->text().toStdString() +
                                       (want ? " should" : " should not") + " be the default");
            }
        }
        close_modal(dialog);
    });
    edit_main_parameters(window);
    ASSERT_EQ(closer.all.size(), 1u);
    EXPECT_EQ(closer.seen.title, "Change Parameter0");
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

}  // namespace
