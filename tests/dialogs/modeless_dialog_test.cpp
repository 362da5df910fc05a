// Modeless dialogs on Qt: CreateDialogParamA builds the window from its
// template, the keys come through the message queue, and IsDialogMessageA
// gives them the meaning they have on Windows; the trackbars answer their
// messages and say what moved them with WM_HSCROLL.
#include <vector>

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window.h"
#include "platform/win32.h"

namespace {

// Builds a modeless dialog from the "Sliders" template, feeds it keys through the Qt message queue
// and IsDialogMessageA, and checks what reaches its procedure and its trackbar. listening_proc
// appends each WM_HSCROLL, WM_COMMAND and WM_APP to the shared heard list, so tests compare whole
// vectors of Heard with the defaulted ==; position is -1 for anything but a scroll. The fixture
// empties the queue and heard, shows the dialog and puts trackbar 410 at 50 in 0..100 with a page
// of 10, where the key cases start. Tests clear heard again just before the step they check.
struct Heard {
    UINT message;
    int code;      // LOWORD(wParam): the TB_ code or the command id
    int position;  // the trackbar's, when it was sent
    bool operator==(const Heard&) const = default;
};

// Shared by listening_proc and the tests; an expectation covers only what was heard since the last
// clear.
std::vector<Heard> heard;

INT_PTR CALLBACK listening_proc(HWND, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_HSCROLL) {
        // For WM_HSCROLL lparam is the trackbar's handle; asking its position inside the procedure
        // records where the bar stood when it notified, e.g. 51 after Right from 50.
        const int position = static_cast<int>(SendMessageA(reinterpret_cast<HWND>(lparam), TBM_GETPOS, 0, 0));
        heard.push_back({message, LOWORD(wparam), position});
    } else if (message == WM_COMMAND || message == WM_APP) {
        heard.push_back({message, LOWORD(wparam), -1});
    }
    // Returns TRUE only for WM_INITDIALOG, which on Win32 lets the system set the default focus;
    // every other message is reported as unhandled.
    return message == WM_INITDIALOG;
}

class ModelessDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        qt_clear_messages();
        heard.clear();
        dialog = CreateDialogParamA(nullptr, "Sliders", nullptr, listening_proc, 0);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        bar = GetDlgItem(dialog, 410);
        SendMessageA(bar, TBM_SETRANGEMIN, FALSE, 0);
        SendMessageA(bar, TBM_SETRANGEMAX, FALSE, 100);
        SendMessageA(bar, TBM_SETPAGESIZE, 0, 10);
        SendMessageA(bar, TBM_SETPOS, TRUE, 50);
    }
    void TearDown() override {
        DestroyWindow(dialog);
        QApplication::processEvents();
        qt_clear_messages();
    }
    // A key as the loop sees it: posted for the focused control, then taken
    // and handed to IsDialogMessageA.
    BOOL key(UINT message, UINT virtual_key, HWND target = nullptr) {
        qt_post_message(target ? target : bar, message, virtual_key, 0);
        MSG taken;
        if (!qt_take_message(&taken)) return FALSE;
        return IsDialogMessageA(dialog, &taken);
    }
    HWND dialog = nullptr;
    HWND bar = nullptr;
};

TEST_F(ModelessDialogTest, KeysMoveAHorizontalTrackbarAsOnWindows) {
    struct Case {
        UINT virtual_key;
        int code;
        int position;
    } const cases[] = {
        {VK_RIGHT, TB_LINEDOWN, 51}, {VK_LEFT, TB_LINEUP, 50},  {VK_UP, TB_LINEUP, 49},   {VK_DOWN, TB_LINEDOWN, 50},
        {VK_NEXT, TB_PAGEDOWN, 60},  {VK_PRIOR, TB_PAGEUP, 50}, {VK_END, TB_BOTTOM, 100}, {VK_RIGHT, TB_LINEDOWN, 100},
        {VK_HOME, TB_TOP, 0},        {VK_PRIOR, TB_PAGEUP, 0},
    };
    // The cases run in order, each from where the last left the bar: Right 50 to 51, Left back to
    // 50, Up to 49 and Down to 50, Page Down +10 to 60, End to 100, Right at 100 stays 100 but
    // still notifies, Home to 0, Page Up at 0 stays 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.virtual_key);
        heard.clear();
        EXPECT_TRUE(key(WM_KEYDOWN, c.virtual_key));
        EXPECT_TRUE(key(WM_KEYUP, c.virtual_key));
        // Key-down gives the moving code, key-up a TB_ENDTRACK at the same position.
        const std::vector<Heard> expected = {{WM_HSCROLL, c.code, c.position}, {WM_HSCROLL, TB_ENDTRACK, c.position}};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(ModelessDialogTest, ProgramSetPositionsAreSilentAndKeptInRange) {
    heard.clear();
    // 250 is held to the maximum 100; lowering the maximum to 40 pulls the position down with it,
    // and neither step is heard.
    SendMessageA(bar, TBM_SETPOS, TRUE, 250);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 100);
    SendMessageA(bar, TBM_SETRANGEMAX, TRUE, 40);
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), 40);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ModelessDialogTest, TabEscapeAndPostedMessagesReachTheirPlaces) {
    QWidget* first = qt_widget_of(bar);
    QWidget* second = qt_widget_of(GetDlgItem(dialog, 411));
    ASSERT_TRUE(first && second);
    first->setFocus();
    EXPECT_TRUE(key(WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(qt_widget_of(dialog)->focusWidget(), second);
    qt_post_message(dialog, WM_KEYDOWN, VK_TAB, 0, Qt::ShiftModifier);
    MSG taken;
    ASSERT_TRUE(qt_take_message(&taken));
    EXPECT_TRUE(IsDialogMessageA(dialog, &taken));
    EXPECT_EQ(qt_widget_of(dialog)->focusWidget(), first);
    heard.clear();
    EXPECT_TRUE(key(WM_KEYDOWN, VK_ESCAPE));
    // Escape was heard as WM_COMMAND IDCANCEL; this posted WM_APP must reach the procedure through
    // IsDialogMessageA with its wParam of 7.
    PostMessageA(dialog, WM_APP, 7, 0);
    ASSERT_TRUE(qt_take_message(&taken));
    EXPECT_TRUE(IsDialogMessageA(dialog, &taken));
    const std::vector<Heard> expected = {{WM_COMMAND, IDCANCEL, -1}, {WM_APP, 7, -1}};
    EXPECT_EQ(heard, expected);
    // Another window's message is not the dialog's.
    MSG other{};
    // hwnd stays null, so the message belongs to no window of the dialog and is neither taken nor
    // heard.
    other.message = WM_KEYDOWN;
    other.wParam = VK_ESCAPE;
    EXPECT_FALSE(IsDialogMessageA(dialog, &other));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ModelessDialogTest, HidingKeepsThePlaceAndAnUnknownTemplateMakesNothing) {
    QWidget* window = qt_widget_of(dialog);
    const QPoint place = window->pos();
    EXPECT_TRUE(IsWindowVisible(dialog));
    ShowWindow(dialog, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(dialog));
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(window->pos(), place);
    // An unknown template name yields null; InitCommonControlsEx refuses a null structure and
    // takes one with its size filled in.
    EXPECT_EQ(CreateDialogParamA(nullptr, "No such template", nullptr, listening_proc, 0), nullptr);
    EXPECT_FALSE(InitCommonControlsEx(nullptr));
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    EXPECT_TRUE(InitCommonControlsEx(&controls));
}

}  // namespace
