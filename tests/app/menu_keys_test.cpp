// The keyboard's ways into the menu bar: F10 or a tap of Alt takes it to
// the first menu.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

class MenuKeysTest : public MainWindowFixture {
protected:
    QMenuBar* bar() { return qobject_cast<QMenuBar*>(qt_window_record(window)->frame->menuWidget()); }
    QWidget* client() { return qt_window_record(window)->client; }
    void run_queued() {
        MSG message;
        while (next_message(&message, 100)) DispatchMessageA(&message);
    }
};

TEST_F(MenuKeysTest, F10AndATapOfAltTakeTheKeyboardToTheFirstMenu) {
    struct Case {
        const char* name;
        void (*press)(QWidget*);
    };
    const Case cases[] = {
        {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }},
        {"Alt", [](QWidget* w) {
             QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client()->setFocus();
        process_events(20);
        ASSERT_EQ(bar()->activeAction(), nullptr);
        c.press(client());
        run_queued();
        ASSERT_NE(bar()->activeAction(), nullptr);
        EXPECT_EQ(bar()->activeAction()->text(), "&File");
        bar()->activeAction()->menu()->close();
        bar()->setActiveAction(nullptr);
        process_events(20);
    }
}

// Alt pressed with another key is no tap.
TEST_F(MenuKeysTest, AltWithAnotherKeyLeavesTheBarAlone) {
    client()->setFocus();
    QTest::keyPress(client(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(client(), Qt::Key_F2, Qt::AltModifier);
    QTest::keyRelease(client(), Qt::Key_Alt, Qt::NoModifier);
    run_queued();
    EXPECT_EQ(bar()->activeAction(), nullptr);
}

}  // namespace
