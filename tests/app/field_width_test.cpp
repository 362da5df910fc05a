// E(0), I(0) and R(0) take "100000.00" typed in whole, at the scale the
// test runs with (the suite runs at 1, 1.5 and 2).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "dialogs/dialogs.h"
#include "platform/qt/qt_dialog.h"
#include "tests/app/app_test_support.h"

namespace {

class FieldWidthTest : public MainWindowFixture {};

TEST_F(FieldWidthTest, InitialCompartmentFieldsTakeTheLargestValue) {
    const int fields[] = {211, 212, 213};  // E(0), I(0), R(0)
    std::vector<std::string> shown;
    ModalCloser closer([&](QWidget* dialog, int) {
        DialogWindow* record = active_dialog();
        for (int id : fields) {
            auto* edit = qobject_cast<QLineEdit*>(record ? record->items[id] : nullptr);
            if (!edit) {
                shown.push_back("no field");
                continue;
            }
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, "100000.00");
            shown.push_back(edit->text().toStdString());
        }
        close_modal(dialog);
    });
    edit_main_parameters(window);
    ASSERT_EQ(shown.size(), 3u);
    for (const std::string& text : shown) EXPECT_EQ(text, "100000.00");
}

}  // namespace
