// The main window driven through its procedure and the layer's message
// queue: commands and the mode they leave, the accelerators, the help
// message, painting and the ways the window ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/observed_commands.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "model/parameters.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

// Adds to the shared fixture a way to send a command by calling the window procedure directly
// rather than through the queue, so the command's handling has finished when the call returns.
class MainWindowTest : public MainWindowFixture {
protected:
    // The id goes in the low word of wParam and the source in the high word: 0 is what menu items
    // produce and 1 what accelerators produce, as the menu and accelerator tests below check.
    LRESULT command(unsigned id, unsigned high = 0) {
        return main_window_proc(window, WM_COMMAND, MAKEWPARAM(id, high), 0);
    }
};

// One row of the command table: the mode set first, the command sent, the title of the dialog it
// should show, whether it should leave a temp.dat behind, and the mode expected afterwards.
struct CommandCase {
    InterventionMode before;
    unsigned id;
    const char* dialog;  // title of the dialog it opens, or null
    // Taken as proof that a calculation ran, since temp.dat is removed before each row.
    bool runs;
    InterventionMode after;
};

TEST_F(MainWindowTest, CommandsOpenTheirDialogRunAndSetTheMode) {
    // Every dialog is cancelled, yet main parameters, one-time and intermittent still run and set
    // their mode, while scale changes nothing; 109, 113, 0 and 200 must be ignored with no dialog,
    // no run and no change of mode.
    const CommandCase cases[] = {
        {ShowTitle, IDM_CALCULATE, nullptr, true, NoIntervention},
        {ShowTitle, IDM_MAIN_PARAMETERS, "Change Parameter0", true, NoIntervention},
        {ShowTitle, IDM_ONE_TIME, "One-time intervention", true, OneTime},
        {ShowTitle, IDM_INTERMITTENT, "One-time intervention", true, Intermittent},
        {ShowTitle, IDM_SCALE, "Change Scale of Axis", false, ShowTitle},
        {OneTime, IDM_MAIN_PARAMETERS, "Change Parameter0", true, OneTime},
        {Intermittent, IDM_MAIN_PARAMETERS, "Change Parameter0", true, Intermittent},
        {NoIntervention, IDM_MAIN_PARAMETERS, "Change Parameter0", true, NoIntervention},
        {OneTime, IDM_CALCULATE, nullptr, true, NoIntervention},
        {Intermittent, IDM_ONE_TIME, "One-time intervention", true, OneTime},
        {OneTime, IDM_INTERMITTENT, "One-time intervention", true, Intermittent},
        {Intermittent, IDM_SCALE, "Change Scale of Axis", false, Intermittent},
        {ShowTitle, 109, nullptr, false, ShowTitle},
        {ShowTitle, 113, nullptr, false, ShowTitle},
        {OneTime, 0, nullptr, false, OneTime},
        {NoIntervention, 200, nullptr, false, NoIntervention},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.id << " from mode " << c.before);
        // Each row sets the mode itself, so no row depends on the one before.
        model_parameters.mode = c.before;
        // With the old file gone, a temp.dat present afterwards can only come from this row's
        // command.
        std::remove("temp.dat");
        // A fresh closer per row, so a dialog seen in one row is never counted for the next.
        ModalCloser closer;  // the dialogs are cancelled
        const ModalSeen& seen = closer.seen;
        EXPECT_EQ(command(c.id), 0);
        // A longer wait when a dialog is expected gives it time to open and be closed.
        process_events(c.dialog ? 100 : 30);
        EXPECT_EQ(seen.shown, c.dialog != nullptr) << seen.title.toStdString();
        if (c.dialog) {
            EXPECT_EQ(seen.title.toStdString(), c.dialog);
        }
        EXPECT_EQ(file_exists("temp.dat"), c.runs);
        EXPECT_EQ(model_parameters.mode, c.after);
        EXPECT_NE(qt_window_record(window), nullptr);  // nothing here ends the program
        MSG queued;
        // The command must leave nothing queued; a leftover message would otherwise reach the next
        // row.
        EXPECT_FALSE(qt_take_message(&queued)) << "message " << queued.message;
    }
}

// The client shows no colour while the title page is up; one calculate, sent as an accelerator
// would send it, writes the 804-line file and switches the client to the coloured chart.
TEST_F(MainWindowTest, TitlePageUntilTheFirstRunThenTheChart) {
    EXPECT_FALSE(client_shows_colour(window));
    command(IDM_CALCULATE, 1);
    EXPECT_EQ(count_lines("temp.dat"), 804);
    EXPECT_TRUE(client_shows_colour(window));
}

// The probe reposts each WM_COMMAND under this id with the original wParam, so the test reads back
// both the command id and the source word.
constexpr UINT kRecordedCommand = 0x8000;  // WM_APP: what the probe saw

// Each accelerator, fed as the key press the client area receives, reaches
// the window given to TranslateAcceleratorA as WM_COMMAND with high word 1.
LRESULT CALLBACK recording_proc(HWND, UINT message, WPARAM wparam, LPARAM) {
    // Only WM_COMMAND is recorded; every other message is answered with 0 and ignored.
    if (message == WM_COMMAND) qt_post_message(nullptr, kRecordedCommand, wparam, 0);
    return 0;
}

TEST_F(MainWindowTest, KeysBecomeCommandsThroughTheAcceleratorTable) {
    // A throwaway window whose procedure only records, so the table is checked apart from how the
    // main window handles the commands.
    WNDCLASSA probe_class{};
    probe_class.lpfnWndProc = recording_proc;
    probe_class.lpszClassName = "AcceleratorProbe";
    RegisterClassA(&probe_class);
    HWND probe = CreateWindowExA(0, "AcceleratorProbe", "probe", 0, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                                 nullptr, app_instance, nullptr);
    ASSERT_NE(probe, nullptr);
    // Loaded by its resource name from the program's instance, the same table the program's loop
    // uses.
    HACCEL table = LoadAcceleratorsA(app_instance, "Quorvane_acc");
    ASSERT_NE(table, nullptr);
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int id;  // 0: not an accelerator
    };
    // Ctrl+N and Ctrl+C share id 108, Calculate; Ctrl+Shift+O and Ctrl+Shift+S are accelerators of
    // their own, distinct from Ctrl+O and Ctrl+S; rows with id 0 check that a bare key, an added
    // Shift, Alt, or Ctrl with F1 or Q give no command.
    const KeyCase cases[] = {
        {Qt::Key_P, Qt::ControlModifier, 104},
        {Qt::Key_R, Qt::ControlModifier, 105},
        {Qt::Key_X, Qt::ControlModifier, 106},
        {Qt::Key_N, Qt::ControlModifier, 108},
        {Qt::Key_C, Qt::ControlModifier, 108},
        {Qt::Key_M, Qt::ControlModifier, 110},
        {Qt::Key_O, Qt::ControlModifier, 111},
        {Qt::Key_I, Qt::ControlModifier, 112},
        {Qt::Key_S, Qt::ControlModifier, 114},
        {Qt::Key_F1, Qt::NoModifier, 107},
        {Qt::Key_N, Qt::NoModifier, 0},
        {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Q, Qt::AltModifier, 0},
        {Qt::Key_F1, Qt::ControlModifier, 0},
        {Qt::Key_Q, Qt::ControlModifier, 0},
        {Qt::Key_E, Qt::ControlModifier, 115},
        {Qt::Key_K, Qt::ControlModifier, 116},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, 119},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 120},
        {Qt::Key_F, Qt::ControlModifier, 118},
        {Qt::Key_G, Qt::ControlModifier, 117},
        {Qt::Key_G, Qt::NoModifier, 0},
    };
    // Key events go to the client widget, which turns them into key messages queued for the main
    // window.
    QWidget* client = qt_window_record(window)->client;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        // sendEvent delivers at once, so the key message should already be waiting.
        QApplication::sendEvent(client, &press);
        MSG message;
        ASSERT_TRUE(next_message(&message));
        EXPECT_EQ(message.hwnd, window);
        // Keys with Alt arrive as WM_SYSKEYDOWN and all others as WM_KEYDOWN, the split
        // TranslateAcceleratorA needs to tell Alt accelerators apart.
        EXPECT_EQ(message.message, (c.modifiers & Qt::AltModifier) ? UINT(WM_SYSKEYDOWN) : UINT(WM_KEYDOWN));
        // Translated against the probe rather than the main window, so the resulting WM_COMMAND
        // lands in recording_proc; the return is 1 on a match and 0 otherwise.
        EXPECT_EQ(TranslateAcceleratorA(probe, table, &message), c.id ? 1 : 0);
        MSG recorded;
        if (c.id) {
            ASSERT_TRUE(qt_take_message(&recorded));
            EXPECT_EQ(recorded.wParam, MAKEWPARAM(c.id, 1));
        }
        // After the recorded command, if any, the queue must be empty: a key yields at most one
        // command, and a key that is no accelerator posts nothing.
        EXPECT_FALSE(qt_take_message(&recorded));
    }
    DestroyWindow(probe);
}

// TranslateMessage turns a key-down carrying text into a WM_CHAR for the same window, and a
// WM_CHAR itself translates to nothing.
TEST_F(MainWindowTest, TranslateMessageQueuesTheTypedCharacter) {
    QWidget* client = qt_window_record(window)->client;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(client, &press);
    MSG key, typed;
    ASSERT_TRUE(next_message(&key));
    EXPECT_EQ(key.message, UINT(WM_KEYDOWN));
    // The virtual-key code is the upper-case letter's, 0x41 for A, while the queued character
    // stays lower case.
    EXPECT_EQ(key.wParam, 0x41u);
    EXPECT_TRUE(TranslateMessage(&key));
    ASSERT_TRUE(qt_take_message(&typed));
    EXPECT_EQ(typed.message, UINT(WM_CHAR));
    EXPECT_EQ(typed.wParam, WPARAM('a'));
    EXPECT_EQ(typed.hwnd, window);
    EXPECT_FALSE(TranslateMessage(&typed));
    EXPECT_FALSE(qt_take_message(&typed));
}

// Runs the program's loop body on every queued message until none is left.
void run_queued(HWND window, HACCEL table) {
    MSG message;
    // Stops at WM_QUIT or when next_message finds nothing within its wait of 200.
    while (next_message(&message, 200) && message.message != WM_QUIT) {
        // Accelerators are tried first, as in the program's loop; only unmatched messages are
        // translated and dispatched, so a key that becomes a command never also yields a
        // character.
        if (!TranslateAcceleratorA(window, table, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

TEST_F(MainWindowTest, CtrlNAndCtrlCBothCalculate) {
    HACCEL table = LoadAcceleratorsA(app_instance, "Quorvane_acc");
    QWidget* client = qt_window_record(window)->client;
    for (Qt::Key key : {Qt::Key_N, Qt::Key_C}) {
        // Each key starts from one-time mode with no temp.dat, so each must on its own switch to
        // no intervention and write a full run.
        model_parameters.mode = OneTime;
        std::remove("temp.dat");
        QTest::keyClick(client, key, Qt::ControlModifier);
        run_queued(window, table);
        EXPECT_EQ(model_parameters.mode, NoIntervention);
        EXPECT_EQ(count_lines("temp.dat"), 804);
    }
}

TEST_F(MainWindowTest, F1AndTheHelpItemShowTheSameMessage) {
    HACCEL table = LoadAcceleratorsA(app_instance, "Quorvane_acc");
    QWidget* client = qt_window_record(window)->client;
    QMenuBar* bar = qt_window_record(window)->frame->menuBar();
    // Help sits in a second menu bar set as the main bar's top-right corner widget, so it is not
    // among the main bar's own actions.
    auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr);  // "&Help" stands at the right end of the bar
    ASSERT_EQ(right->actions().size(), 1);
    QAction* help_item = right->actions().at(0);
    EXPECT_EQ(help_item->text(), "&Help");

    // Both ways reach the procedure through the queue: F1 through the accelerator table in
    // run_queued, the item through its action posting a WM_COMMAND.
    std::vector<std::function<void()>> ways = {[&] { QTest::keyClick(client, Qt::Key_F1); },
                                               [&] { help_item->trigger(); }};
    for (auto& way : ways) {
        ModalCloser closer;
        const ModalSeen& seen = closer.seen;
        way();
        run_queued(window, table);
        EXPECT_EQ(seen.class_name, "QMessageBox");
        EXPECT_EQ(seen.text, "Help menu is selected!");
        EXPECT_EQ(seen.title, "Message");
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        // The box is owned by the main window's frame.
        EXPECT_EQ(seen.parent, static_cast<QWidget*>(qt_window_record(window)->frame));
        // Showing help leaves the mode unchanged.
        EXPECT_EQ(model_parameters.mode, ShowTitle);
    }
}

TEST_F(MainWindowTest, MenuItemsQueueTheirCommandsWithHighWordZero) {
    // One day with one daily entry is enough observed data for the items that need it to be
    // enabled.
    ObservedData observed;
    observed.days = {0};
    observed.series[kObservedDaily] = {true, {1}};
    use_observed_data(observed);
    command(IDM_CALCULATE);  // after a run, with observed data, no item is greyed
    QMenuBar* bar = qt_window_record(window)->frame->menuBar();
    std::vector<std::pair<QString, int>> seen;
    // Walks the menus depth first: separators and submenu titles are recorded with id 0, and each
    // leaf is triggered and must queue a WM_COMMAND for the main window with high word 0, whose
    // low word is recorded.
    std::function<void(const QList<QAction*>&)> visit = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                seen.push_back({"-", 0});
            } else if (action->menu()) {
                seen.push_back({action->text(), 0});
                visit(action->menu()->actions());
            } else {
                action->trigger();
                MSG message;
                EXPECT_TRUE(qt_take_message(&message));
                EXPECT_EQ(message.message, UINT(WM_COMMAND));
                EXPECT_EQ(message.hwnd, window);
                EXPECT_EQ(HIWORD(message.wParam), 0);
                seen.push_back({action->text(), LOWORD(message.wParam)});
            }
        }
    };
    visit(bar->actions());
    // The corner bar is walked after the main bar, so Help comes last.
    visit(qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner))->actions());
    // Main parameters appears twice, under No intervention and under Intervention, both with 110;
    // the spaces after One-time are part of its text.
    const std::vector<std::pair<QString, int>> expected = {
        {"&File", 0},
        {"&Print", 104},
        {"p&Rinter setup", 105},
        {"-", 0},
        {"&Open scenario...", 119},
        {"&Save scenario as...", 120},
        {"Save data &as...", 115},
        {"Open observe&d data...", 140},
        {"e&Xit", 106},
        {"&No intervention", 0},
        {"&Calculate", 108},
        {"&Main parameters", 110},
        {"&Intervention", 0},
        {"&One-time    ", 111},
        {"&Intermittent", 112},
        {"&Main parameters", 110},
        {"&Scale", 114},
        {"&View", 0},
        {"&Compare with previous run", 116},
        {"&Fit to run", 118},
        {"&Logarithmic y axis", 117},
        {"-", 0},
        {"Run s&ummary", 121},
        {"&Intervention periods", 122},
        {"S&eries", 0},
        {"&Susceptible", 125},
        {"&Exposed", 126},
        {"&Infectious", 127},
        {"&Recovered", 128},
        {"&Daily infected", 129},
        {"-", 0},
        {"&Keep this run", 123},
        {"Clea&r kept runs", 124},
        {"-", 0},
        {"&Observed data", 141},
        {"Fi&t to observed data...", 142},
        {"-", 0},
        {"Sli&ders", 130},
        {"&Parameter plot...", 131},
        {"&Help", 107},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(MainWindowTest, ClientAreaIsBelowTheMenuBarAndResizeRepaintsAll) {
    QtWindow* record = qt_window_record(window);
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, record->client->width());
    // The client's height is the frame's height less the menu bar's.
    EXPECT_EQ(client.bottom, record->frame->height() - record->frame->menuBar()->height());
    EXPECT_GT(client.right, 400);

    // Grows the width and shrinks the height at once, so a repaint of only the newly exposed strip
    // would not cover the whole client.
    record->frame->resize(record->frame->width() + 37, record->frame->height() - 23);
    // Cleared so the rectangle checked below can only come from the resize.
    record->update_rect = QRect();
    process_events();
    ASSERT_TRUE(GetClientRect(window, &client));
    // The whole client rectangle is invalidated, not just the part the resize exposed.
    EXPECT_EQ(record->update_rect, QRect(0, 0, client.right, client.bottom));
}

// The menu bar joins the frame at the first show; before that the program
// can already set its items, and when ShowWindow returns the bar and the
// client area below it are laid out, before any event is handled.
TEST_F(MainWindowTest, TheMenuServesBeforeTheFirstShowAndIsLaidOutByIt) {
    // The window exists but has not been shown, so its bar has not yet joined the frame.
    HWND hidden = create_main_window();
    ASSERT_NE(hidden, nullptr);
    QtWindow* record = qt_window_record(hidden);
    HMENU menu = GetMenu(hidden);
    ASSERT_NE(menu, nullptr);
    // Both calls return the item's previous state, so these first calls show the defaults before
    // any change.
    EXPECT_EQ(CheckMenuItem(menu, IDM_LOG_AXIS, MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(EnableMenuItem(menu, IDM_EXIT, MF_GRAYED), BOOL(MF_ENABLED));

    ShowWindow(hidden, SW_SHOWDEFAULT);
    auto* bar = qobject_cast<QMenuBar*>(record->frame->menuWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);
    // The client starts right below the bar and reaches the frame's bottom edge.
    EXPECT_EQ(record->client->y(), bar->y() + bar->height());
    EXPECT_EQ(record->client->y() + record->client->height(), record->frame->height());
    // The states set before the show are still in place after it.
    EXPECT_EQ(CheckMenuItem(menu, IDM_LOG_AXIS, MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(menu, IDM_EXIT, MF_ENABLED), BOOL(MF_GRAYED));
    DestroyWindow(hidden);
    // Lets the destruction's events be handled before the fixture's next test.
    process_events();
}

// Too narrow for its titles, the bar shows its overflow button with the arrow.
TEST_F(MainWindowTest, ANarrowWindowShowsTheMenuBarsOverflowArrow) {
    QtWindow* record = qt_window_record(window);
    auto* bar = qobject_cast<QMenuBar*>(record->frame->menuWidget());
    ASSERT_NE(bar, nullptr);
    // 160 pixels is too narrow for the bar's titles, so the bar must show its overflow button.
    record->frame->resize(160, record->frame->height());
    process_events();
    QToolButton* arrow = nullptr;
    // The overflow button is a direct child tool button; the last visible one found is taken.
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisible()) arrow = button;
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->icon().isNull());
    // The icon is rendered at 16 by 16 and pixels more than half opaque are counted; more than 4
    // shows an arrow is really drawn.
    const QImage image = arrow->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(image.isNull());
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(drawn, 4);
}

TEST_F(MainWindowTest, PaintErasesToWhiteAndDrawsTheTitlePage) {
    QImage image = qt_window_record(window)->client->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    // The bottom-right corner must be white, showing the background was erased.
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    EXPECT_GT(dark, 100);  // text
    // Dark pixels must cover under a twentieth of the area: some text on a white page, not a
    // filled chart.
    EXPECT_LT(dark, image.width() * image.height() / 20);
}

TEST_F(MainWindowTest, ExitAndTheCloseBoxEndTheLoopWithStatusZero) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "exit" : "close box");
        // The second way needs a new main window, since the first one has ended.
        HWND target = way == 0 ? window : make_main_window();
        QMainWindow* frame = qt_window_record(target)->frame;
        if (way == 0) {
            command(IDM_EXIT);
        } else {
            frame->close();
        }
        // Ending the window removes its record.
        EXPECT_EQ(qt_window_record(target), nullptr);
        MSG message;
        // GetMessageA returns 0 on WM_QUIT, and the quit's wParam carries the exit status, 0 here.
        EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 0);
        EXPECT_EQ(message.message, UINT(WM_QUIT));
        EXPECT_EQ(message.wParam, 0u);
    }
}

TEST_F(MainWindowTest, CreateIsAcceptedAndOtherMessagesGoToTheDefault) {
    // WM_CREATE is accepted with 0.
    EXPECT_EQ(main_window_proc(window, WM_CREATE, 0, 0), 0);
    // WM_CLOSE has no case of its own: the default procedure destroys.
    EXPECT_EQ(main_window_proc(window, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(qt_window_record(window), nullptr);
    MSG message;
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 0);
}

}  // namespace
