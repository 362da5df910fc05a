// The keyboard's ways into the menu bar: F10 or a tap of Alt highlights
// the first menu, visibly, without opening it, and Down opens it.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

class MenuKeysTest : public MainWindowFixture {
protected:
    QMenuBar* bar() { return qobject_cast<QMenuBar*>(qt_window_record(window)->frame->menuWidget()); }
    QWidget* client() { return qt_window_record(window)->client; }
    // Pixels of the highlight colour on a bar item, as the bar draws it now.
    int highlighted_pixels(QAction* item) {
        const QImage shot = bar()->grab().toImage();
        const QRect area = bar()->actionGeometry(item) & shot.rect();
        const QRgb highlight = bar()->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += shot.pixel(x, y) == highlight;
        return count;
    }
    void run_queued() {
        MSG message;
        while (next_message(&message, 100)) DispatchMessageA(&message);
    }
};

TEST_F(MenuKeysTest, F10AndATapOfAltHighlightTheFirstMenu) {
    struct Case {
        const char* name;
        void (*press)(QWidget*);
    };
    const Case cases[] = {
        {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }},
        {"Alt",
         [](QWidget* w) {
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
        QMenu* file = bar()->activeAction()->menu();
        EXPECT_FALSE(file->isVisible());
        EXPECT_TRUE(bar()->hasFocus());
        EXPECT_GT(highlighted_pixels(bar()->activeAction()), 50);
        QTest::keyClick(bar(), Qt::Key_Down);
        process_events(20);
        EXPECT_TRUE(file->isVisible());
        // Escape closes the menu, and a second one leaves the bar.
        QTest::keyClick(file, Qt::Key_Escape);
        process_events(20);
        EXPECT_FALSE(file->isVisible());
        QTest::keyClick(bar(), Qt::Key_Escape);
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
