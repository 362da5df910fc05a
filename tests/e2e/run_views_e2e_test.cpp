// Keeping, comparing and reading runs as a user does it: Ctrl+E and a typed
// name save the run, Ctrl+K shows the run before the current one dotted,
// the pointer over the plot shows the values of the row beneath it, a saved
// scenario brings a run back after a restart, and Ctrl+F and Ctrl+G show the
// whole epidemic.
#include <gtest/gtest.h>

#include <QColor>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

// The readout's line: a column of the line colour at least this long.
int longest_grey_column(const QImage& image, const QRect& area, int* at_x) {
    int longest = 0;
    const QRect r = area.intersected(image.rect());
    for (int x = r.left(); x <= r.right(); ++x) {
        int run = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            run = is_colour(image.pixel(x, y), qRgb(96, 96, 96)) && QColor(image.pixel(x, y)).saturation() < 20
                      ? run + 1
                      : 0;
            if (run > longest) {
                longest = run;
                *at_x = x;
            }
        }
    }
    return longest;
}

class RunViewsE2eTest : public e2e::ProgramFixture {
protected:
    void calculate() {
        const std::string data = run->file_in_working_dir("temp.dat");
        ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
        ASSERT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    }
    bool move_pointer(int x, int y) {
        return e2e::run_command({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)}, server->env(),
                                15000)
                   .status == 0;
    }
    void exit_program() {
        ASSERT_TRUE(run->send_keys(window, {"ctrl+x"}));
        EXPECT_EQ(run->wait_for_exit(), 0);
        EXPECT_EQ(run->standard_error(), "");
    }
};

TEST_F(RunViewsE2eTest, CtrlEAndATypedNameSaveTheBytesOfTempDat) {
    calculate();
    ASSERT_TRUE(run->send_keys(window, {"ctrl+e"}));
    const std::string dialog = run->wait_for_window("Save data as");
    ASSERT_FALSE(dialog.empty());
    keep_picture(run->screenshot(), "e2e-save-dialog.png");
    // The name field holds quorvane.dat: select it and type over it.
    ASSERT_TRUE(run->send_keys(dialog, {"ctrl+a", "k", "e", "p", "t", "period", "d", "a", "t", "Return"}));
    const std::string saved = run->file_in_working_dir("kept.dat");
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(saved) == 804; }, 10000));
    EXPECT_EQ(read_file(saved), read_file(run->file_in_working_dir("temp.dat")));
    exit_program();
}

TEST_F(RunViewsE2eTest, CompareShowsBothRunsAndThePointerReadsTheRow) {
    calculate();
    ASSERT_TRUE(run->send_keys(window, {"ctrl+i"}));
    // The intermittent dialog shares the one-time dialog's caption.
    const std::string dialog = run->wait_for_window("One-time intervention");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, {"Return"}));
    const QRect client = client_area();
    const QRgb red = qRgb(255, 0, 0);
    const QImage alone = shot_when([&](const QImage& s) { return count_colour(s, client, red) > 100; });
    const int red_alone = count_colour(alone, client, red);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+k"}));
    const QImage both = shot_when([&](const QImage& s) { return count_colour(s, client, red) > red_alone + 100; });
    EXPECT_GT(count_colour(both, client, red), red_alone + 100) << "the earlier run's I curve, dotted";
    keep_picture(both, "e2e-compare.png");

    // Over the plot, between two grid lines, where the earlier run's curves have ended.
    const int x = client.left() + client.width() * 9 / 20, y = client.top() + client.height() / 2;
    ASSERT_TRUE(move_pointer(x, y));
    int line_x = -1;
    const QImage reading = shot_when([&](const QImage& s) { return longest_grey_column(s, client, &line_x) > 100; });
    EXPECT_GT(longest_grey_column(reading, client, &line_x), 100);
    EXPECT_NEAR(line_x, x, 2) << "the line stands at the step nearest the pointer";
    // The box beside it: the series' colours, one text line each.
    const QRect box(x + 5, y, 260, 130);
    for (QRgb colour : {qRgb(0, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)})
        EXPECT_GT(count_colour(reading, box, colour), 15) << std::hex << colour;
    keep_picture(reading, "e2e-readout.png");

    ASSERT_TRUE(move_pointer(client.right() + 50, client.bottom() + 50));  // off the window
    const QImage left = shot_when([&](const QImage& s) { return longest_grey_column(s, client, &line_x) < 50; });
    EXPECT_LT(longest_grey_column(left, client, &line_x), 50);
    keep_picture(left, "e2e-readout-gone.png");
    exit_program();
}

// The name field of a file dialog: select what it holds and type over it.
std::vector<std::string> typed_name(const std::string& name) {
    std::vector<std::string> keys = {"ctrl+a"};
    for (char c : name) keys.push_back(c == '.' ? "period" : std::string(1, c));
    keys.push_back("Return");
    return keys;
}

TEST_F(RunViewsE2eTest, ASavedScenarioBringsTheRunBackAfterARestart) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
    const std::string parameters = run->wait_for_window("Change Parameter0");
    ASSERT_FALSE(parameters.empty());
    ASSERT_TRUE(run->send_keys(parameters, {"ctrl+a", "3", "Return"}));  // R_0 = 3
    ASSERT_TRUE(run->send_keys(window, {"ctrl+i"}));
    const std::string intermittent = run->wait_for_window("One-time intervention");
    ASSERT_FALSE(intermittent.empty());
    ASSERT_TRUE(run->send_keys(intermittent, {"Return"}));
    const std::string data = run->file_in_working_dir("temp.dat");
    ASSERT_TRUE(e2e::wait_until([&] { return read_file(data).find("Intermittent") != std::string::npos; }, 10000));
    const std::string first_run = read_file(data);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+shift+s"}));
    const std::string save = run->wait_for_window("Save scenario as");
    ASSERT_FALSE(save.empty());
    ASSERT_TRUE(run->send_keys(save, typed_name("class.scenario")));
    const std::string scenario = run->file_in_working_dir("class.scenario");
    ASSERT_TRUE(e2e::wait_until([&] { return read_file(scenario).find("off = 50") != std::string::npos; }, 10000));
    const std::string kept = read_file(scenario);
    exit_program();

    // A new start, in a working directory of its own, with the file handed to it.
    run = std::make_unique<e2e::ProgramRun>(*server);
    std::string error;
    ASSERT_TRUE(run->start(QUORVANE_PROGRAM, &error)) << error;
    window = run->wait_for_window("Quorvane");
    ASSERT_FALSE(window.empty());
    std::ofstream(run->file_in_working_dir("class.scenario"), std::ios::binary) << kept;
    ASSERT_TRUE(run->send_keys(window, {"ctrl+shift+o"}));
    const std::string open = run->wait_for_window("Open scenario");
    ASSERT_FALSE(open.empty());
    ASSERT_TRUE(run->send_keys(open, typed_name("class.scenario")));
    const std::string reopened = run->file_in_working_dir("temp.dat");
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(reopened) == 804; }, 10000));
    EXPECT_EQ(read_file(reopened), first_run);
    exit_program();
}

// The default axes hide S; fitted, every curve is inside, on a linear and on
// a logarithmic axis.
TEST_F(RunViewsE2eTest, FitToRunAndTheLogarithmicAxisShowTheWholeEpidemic) {
    calculate();
    const QRect client = client_area();
    const QRgb cyan = qRgb(0, 255, 255);
    const QImage before = shot_when([&](const QImage& s) { return count_colour(s, client, qRgb(255, 0, 0)) > 50; });
    ASSERT_LT(count_colour(before, client, cyan), 60) << "only the legend's sample is cyan";

    ASSERT_TRUE(run->send_keys(window, {"ctrl+f"}));
    const QImage fitted = shot_when([&](const QImage& s) { return count_colour(s, client, cyan) > 300; });
    EXPECT_GT(count_colour(fitted, client, cyan), 300) << "the S curve";
    keep_picture(fitted, "e2e-fit-to-run.png");

    ASSERT_TRUE(run->send_keys(window, {"ctrl+g"}));
    const QImage logarithmic =
        shot_when([&](const QImage& s) { return s != fitted && count_colour(s, client, cyan) > 300; });
    EXPECT_NE(logarithmic, fitted);
    EXPECT_GT(count_colour(logarithmic, client, cyan), 300);
    keep_picture(logarithmic, "e2e-log-axis.png");
    exit_program();
}

}  // namespace
