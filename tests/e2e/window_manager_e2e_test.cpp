// The program under a real window manager (openbox), which draws its own
// title bars and acts on them: a dialog minimized from its title bar comes
// back with the main window, and the keyboard's way into the menu bar shows.
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <memory>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/program_fixture.h"

namespace {

// The suite's server gets openbox before any test starts the program.
class WindowManagerTest : public e2e::ProgramFixture {
protected:
    static void SetUpTestSuite() {
        ProgramFixture::SetUpTestSuite();
        if (!server_error.empty()) return;
        manager = new e2e::ProgramRun(*server);
        std::string error;
        if (!manager->start("openbox", &error)) {
            server_error = "openbox: " + error;
            return;
        }
        const bool managing = e2e::wait_until(
            [] {
                return e2e::run_command({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, server->env(), 5000)
                           .out.find("window id") != std::string::npos;
            },
            15000, 100);
        if (!managing) server_error = "openbox did not take the display";
    }
    static void TearDownTestSuite() {
        delete manager;
        manager = nullptr;
        ProgramFixture::TearDownTestSuite();
    }

    // The ICCCM state the window manager gives a window: "Normal", "Iconic" or "".
    std::string wm_state(const std::string& id) {
        const std::string out = e2e::run_command({"xprop", "-id", id, "WM_STATE"}, server->env(), 5000).out;
        for (const char* state : {"Normal", "Iconic"})
            if (out.find(std::string("window state: ") + state) != std::string::npos) return state;
        return "";
    }

    static inline e2e::ProgramRun* manager = nullptr;
};

// openbox draws a minimize button on every window, whatever the window asks
// for. A dialog minimized through it must not take the program off the
// screen with no taskbar to bring it back.
TEST_F(WindowManagerTest, DialogMinimizedFromItsTitleBarComesBackWithTheMainWindow) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
    const std::string dialog = run->wait_for_window("Change Parameter0");
    ASSERT_FALSE(dialog.empty());
    ASSERT_EQ(e2e::run_command({"xdotool", "windowminimize", dialog}, server->env(), 5000).status, 0);
    EXPECT_TRUE(e2e::wait_until([&] { return wm_state(dialog) == "Normal" && wm_state(window) == "Normal"; }, 5000));
    EXPECT_EQ(run->wait_for_window("Change Parameter0", 5000), dialog);
    ASSERT_TRUE(run->send_keys(dialog, {"Escape"}));
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// F10 highlights File in the menu bar, as on Windows, and Enter opens it.
// The highlight is the only thing on the screen in the style's highlight
// colour while no menu is open.
TEST_F(WindowManagerTest, F10ShowsTheHighlightOnFile) {
    auto highlighted = [&] {
        const QImage shot = run->screenshot();
        const QColor highlight(48, 140, 198);  // Fusion's
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                count += std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                             std::abs(c.blue() - highlight.blue()) <
                         12;
            }
        return count;
    };
    ASSERT_LT(highlighted(), 20);
    ASSERT_TRUE(run->send_keys(window, {"F10"}));
    EXPECT_TRUE(e2e::wait_until([&] { return highlighted() > 300; }, 5000));
    ASSERT_TRUE(run->send_keys(window, {"Return", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// The arrow keys on a push button move within its control group (WS_GROUP):
// from Help, the last control, round to the group's first field, E(0),
// never out of the group to R_0 as the tab order would. What is typed there
// lands in E(0).
TEST_F(WindowManagerTest, ArrowKeysMoveWithinTheControlGroup) {
    const struct {
        std::vector<std::string> keys;
        const char* header;  // temp.dat's first line holds R_0
        const char* first_row;
    } cases[] = {
        {{"shift+Tab", "Right"}, "R_0 =  2.50", "      7.00      0.00      0.00"},
        {{"shift+Tab", "Left", "Left", "Left"}, "R_0 =  2.50", "      1.00      0.00      7.00"},
        {{"shift+Tab", "Up", "Down", "Down"}, "R_0 =  2.50", "      7.00      0.00      0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size());
        ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
        const std::string dialog = run->wait_for_window("Change Parameter0");
        ASSERT_FALSE(dialog.empty());
        std::vector<std::string> keys = c.keys;
        keys.insert(keys.end(), {"7", "Return"});
        ASSERT_TRUE(run->send_keys(dialog, keys));
        ASSERT_TRUE(e2e::wait_until([&] { return run->wait_for_window("Change Parameter0", 200).empty(); }, 5000));
        std::string header, row;
        EXPECT_TRUE(e2e::wait_until(
            [&] {
                std::ifstream data(run->file_in_working_dir("temp.dat"));
                std::getline(data, header);
                for (int i = 0; i < 3; ++i) std::getline(data, row);
                return header.find(c.header) != std::string::npos && row.find(c.first_row) != std::string::npos;
            },
            5000));
        EXPECT_NE(header.find(c.header), std::string::npos) << header;
        EXPECT_NE(row.find(c.first_row), std::string::npos) << row;
        // Back to the defaults for the next case.
        ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
        const std::string again = run->wait_for_window("Change Parameter0");
        ASSERT_FALSE(again.empty());
        ASSERT_TRUE(run->send_keys(again, {"ctrl+a", "2", "period", "5", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "1",
                                           "Tab", "ctrl+a", "0", "Tab", "ctrl+a", "0", "Return"}));
        ASSERT_TRUE(e2e::wait_until([&] { return run->wait_for_window("Change Parameter0", 200).empty(); }, 5000));
    }
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

}  // namespace
