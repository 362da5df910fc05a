// The four dialogs in the real program on a virtual X server: opened with
// their accelerators, edited and confirmed with the keyboard, then checked in
// temp.dat and on the screen.
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/program_fixture.h"

namespace {

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Pixels of the curves: clearly coloured, neither grey nor white nor black.
int coloured_pixels(const QImage& image, const QRect& area) {
    int count = 0;
    QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            QColor c = image.pixelColor(x, y);
            int high = std::max({c.red(), c.green(), c.blue()}), low = std::min({c.red(), c.green(), c.blue()});
            count += high - low > 100;
        }
    }
    return count;
}

class DialogsEndToEnd : public e2e::ProgramFixture {
protected:
    void SetUp() override {
        e2e::ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        data = run->file_in_working_dir("temp.dat");
    }
    void TearDown() override {
        if (!run || window.empty()) return;
        run->send_keys(window, {"ctrl+x"});
        EXPECT_EQ(run->wait_for_exit(), 0);
        EXPECT_EQ(run->standard_error(), "");
    }

    // Opens a dialog with its accelerator and types into it; keeps a picture
    // of it just before the last key.
    void use_dialog(const std::string& accelerator, const std::string& caption, std::vector<std::string> keys,
                    const std::string& picture) {
        ASSERT_TRUE(run->send_keys(window, {accelerator}));
        std::string dialog = run->wait_for_window(caption);
        ASSERT_FALSE(dialog.empty()) << "no dialog \"" << caption << "\"";
        std::string last = keys.back();
        keys.pop_back();
        ASSERT_TRUE(run->send_keys(dialog, keys));
        e2e::wait_until([] { return false; }, 300);  // let the typing show
        keep_picture(run->screenshot(), picture);
        ASSERT_TRUE(run->send_keys(dialog, {last}));
    }
    // Waits for a run's file whose given line reads as expected.
    bool wait_for_line(std::size_t line, const std::string& text, std::size_t line_count) {
        return e2e::wait_until(
            [&] {
                std::vector<std::string> lines = read_lines(data);
                return lines.size() == line_count && lines[line] == text;
            },
            10000);
    }
    // Waits until the chart shows curves; the screenshot.
    QImage wait_for_chart() {
        QImage shot;
        e2e::wait_until(
            [&] {
                shot = run->screenshot();
                return !shot.isNull() && coloured_pixels(shot, client_area()) > 200;
            },
            10000, 200);
        return shot;
    }

    std::string data;
};

// R_0 has the focus with its text selected: typing replaces it. Three tabs
// on is T_max.
TEST_F(DialogsEndToEnd, MainParametersChangeTheRunAndTheChart) {
    use_dialog("ctrl+m", "Change Parameter0", {"3", "Tab", "Tab", "Tab", "1", "0", "0", "Return"},
               "e2e-main-parameters.png");
    EXPECT_TRUE(wait_for_line(0, "% QUORVANE : R_0 =  3.00,  Latent period =  2.40,  Infectious period =  2.40", 404));
    EXPECT_GT(coloured_pixels(wait_for_chart(), client_area()), 200);
}

TEST_F(DialogsEndToEnd, OneTimeReductionIsRunAndWrittenToTheHeader) {
    use_dialog("ctrl+o", "One-time intervention", {"0", "period", "5", "Return"}, "e2e-one-time.png");
    EXPECT_TRUE(wait_for_line(1,
                              "% One-time intervention: (redct, from, to) = 1 ( 0.500,   10.00,   70.00) : "
                              "2 ( 0.000,   70.00,   70.00) : 3 ( 0.000,   70.00,   70.00)",
                              804));
    EXPECT_GT(coloured_pixels(wait_for_chart(), client_area()), 200);
}

TEST_F(DialogsEndToEnd, IntermittentReductionIsRunAndWrittenToTheHeader) {
    use_dialog("ctrl+i", "One-time intervention", {"0", "period", "2", "5", "Return"}, "e2e-intermittent.png");
    EXPECT_TRUE(wait_for_line(
        1, "% Intermittent intervention: Reduction =25.000%,  On-threshold =350.00,  Off-threshold = 50.00", 804));
    EXPECT_GT(coloured_pixels(wait_for_chart(), client_area()), 200);
}

// The scale changes the picture, not the run: half the time range spreads
// the curves over the same width.
TEST_F(DialogsEndToEnd, AxisScaleRedrawsTheChartWithoutARun) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    ASSERT_TRUE(e2e::wait_until([&] { return read_lines(data).size() == 804; }, 10000));
    QImage before = wait_for_chart();
    std::vector<std::string> file_before = read_lines(data);

    use_dialog("ctrl+s", "Change Scale of Axis", {"Tab", "1", "0", "0", "Return"}, "e2e-axis-scale.png");
    QImage after;
    EXPECT_TRUE(e2e::wait_until(
        [&] {
            after = run->screenshot();
            return !after.isNull() && after.copy(client_area()) != before.copy(client_area()) &&
                   coloured_pixels(after, client_area()) > 200;
        },
        10000, 200));
    EXPECT_EQ(read_lines(data), file_before);
    keep_picture(after, "e2e-axis-scale-after.png");
}

}  // namespace
