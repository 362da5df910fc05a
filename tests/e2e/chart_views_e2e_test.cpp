// The chart's answers as a user asks for them: Ctrl+U puts the run summary
// on the chart, Ctrl+H shades the intervention periods, View / Series hides
// a series so that Ctrl+F fits the rest, and Ctrl+Shift+K keeps a run that a
// cancelled dialog does not lose.
#include <gtest/gtest.h>

#include <QColor>
#include <fstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

// How near a pixel must be to a series' colour to count as it.
constexpr int kTolerance = 30;

int changed_pixels(const QImage& before, const QImage& after, const QRect& area) {
    int count = 0;
    const QRect r = area.intersected(before.rect()).intersected(after.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
}

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0);
const QRgb kShade = qRgb(255, 232, 196);

class ChartViewsE2eTest : public e2e::ProgramFixture {
protected:
    void calculate() {
        const std::string data = run->file_in_working_dir("temp.dat");
        ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
        ASSERT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    }
    // Types R_0 into the main parameters dialog and confirms it.
    void set_r0(const std::vector<std::string>& digits) {
        ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
        const std::string dialog = run->wait_for_window("Change Parameter0");
        ASSERT_FALSE(dialog.empty());
        std::vector<std::string> keys = {"ctrl+a"};
        keys.insert(keys.end(), digits.begin(), digits.end());
        keys.push_back("Return");
        ASSERT_TRUE(run->send_keys(dialog, keys));
    }
    // A moment for the window to repaint after a dialog went away.
    void process_pause() {
        e2e::wait_until([] { return false; }, 1000);
    }
    void exit_program() {
        ASSERT_TRUE(run->send_keys(window, {"ctrl+x"}));
        EXPECT_EQ(run->wait_for_exit(), 0);
        EXPECT_EQ(run->standard_error(), "");
    }
};

TEST_F(ChartViewsE2eTest, CtrlUShowsTheSummaryAndCtrlHShadesTheReduction) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+o"}));
    const std::string dialog = run->wait_for_window("One-time intervention");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, {"Return"}));
    const QRect client = client_area();
    const QImage plain = shot_when([&](const QImage& s) { return count_colour(s, client, kRed, kTolerance) > 50; });

    // The one-time run's curves rise late: the box goes to the upper left,
    // where it hides none of them.
    const QRect upper_left(client.left() + client.width() * 10 / 100, client.top() + client.height() * 15 / 100,
                           client.width() * 35 / 100, client.height() * 30 / 100);
    ASSERT_TRUE(run->send_keys(window, {"ctrl+u"}));
    const QImage summary = shot_when([&](const QImage& s) { return changed_pixels(plain, s, upper_left) > 1000; });
    EXPECT_GT(changed_pixels(plain, summary, upper_left), 1000) << "the box's border and figures";
    EXPECT_EQ(count_colour(summary, client, kRed, kTolerance), count_colour(plain, client, kRed, kTolerance))
        << "no curve hidden";
    keep_picture(summary, "e2e-summary.png");

    ASSERT_TRUE(run->send_keys(window, {"ctrl+h"}));
    const QImage shaded =
        shot_when([&](const QImage& s) { return count_colour(s, client, kShade, kTolerance) > 5000; });
    EXPECT_GT(count_colour(shaded, client, kShade, kTolerance), 5000) << "day 10 to day 70, behind the curves";
    EXPECT_EQ(count_colour(plain, client, kShade, kTolerance), 0);
    keep_picture(shaded, "e2e-shaded.png");
    exit_program();
}

TEST_F(ChartViewsE2eTest, HidingSusceptibleLetsFitToRunShowTheRestLarger) {
    set_r0({"1", "period", "2"});  // the epidemic stays small: R ends below 10,000
    const std::string data = run->file_in_working_dir("temp.dat");
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    const QRect client = client_area();
    ASSERT_TRUE(run->send_keys(window, {"ctrl+f"}));
    // Fitted to S's 100,000, R (below 10,000) stays in the frame's lowest
    // tenth; the middle of the frame, below the legend, has no green.
    const QRect middle(client.left(), client.top() + client.height() * 25 / 100, client.width(),
                       client.height() * 25 / 100);
    const QImage fitted = shot_when([&](const QImage& s) { return count_colour(s, client, kGreen, kTolerance) > 300; });
    EXPECT_EQ(count_colour(fitted, middle, kGreen, kTolerance), 0);

    // View / Series / Susceptible, by the menu's keys, then Fit to run again.
    ASSERT_TRUE(run->send_keys(window, {"alt+v", "e", "s"}));
    ASSERT_TRUE(run->send_keys(window, {"ctrl+f"}));
    const QImage refitted =
        shot_when([&](const QImage& s) { return count_colour(s, middle, kGreen, kTolerance) > 40; });
    keep_picture(refitted, "e2e-series-fit.png");
    EXPECT_GT(count_colour(refitted, middle, kGreen, kTolerance), 40)
        << "R drawn ten times as high on a y axis to 10,000";
    exit_program();
}

TEST_F(ChartViewsE2eTest, AKeptRunOutlivesACancelledDialogAndGoesWithClear) {
    calculate();
    ASSERT_TRUE(run->send_keys(window, {"ctrl+shift+k"}));
    set_r0({"1", "period", "8"});
    const QRect client = client_area();
    const QImage kept = shot_when([&](const QImage& s) { return count_colour(s, client, kRed, kTolerance) > 200; });
    const int red_kept = count_colour(kept, client, kRed, kTolerance);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
    const std::string dialog = run->wait_for_window("Change Parameter0");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, {"Escape"}));
    process_pause();
    const QImage after_cancel = run->screenshot();
    EXPECT_NEAR(count_colour(after_cancel, client, kRed, kTolerance), red_kept, 30) << "the kept run is still drawn";
    keep_picture(after_cancel, "e2e-kept.png");

    ASSERT_TRUE(run->send_keys(window, {"alt+v", "r"}));  // Clear kept runs
    const QImage cleared =
        shot_when([&](const QImage& s) { return count_colour(s, client, kRed, kTolerance) < red_kept - 100; });
    EXPECT_LT(count_colour(cleared, client, kRed, kTolerance), red_kept - 100) << "the kept run's dashed I is gone";
    exit_program();
}

}  // namespace
