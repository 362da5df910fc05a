// What a user meets in the window after a run: the keyboard after the menus,
// the reason for a refused field, the readout box.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

// The x of the readout's line: the longest column of its grey in the area.
int readout_line_x(const QImage& image, const QRect& area) {
    int longest = 0, at = -1;
    const QRect r = area.intersected(image.rect());
    for (int x = r.left(); x <= r.right(); ++x) {
        int run = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            run = image.pixel(x, y) == qRgb(96, 96, 96) ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                at = x;
            }
        }
    }
    return longest > 100 ? at : -1;
}

// The readout's box beside its line at `line`, for a pointer at height y:
// its border is found from its top edge, and nothing of its text may lie
// beside its right edge (beyond what the chart itself has there). The
// readout's lengths are in logical pixels, `scale` device pixels each.
void expect_box_holds_its_text(const QImage& reading, const QImage& plain, int line, int y, int scale) {
    const int top = y + 10 * scale, left = line + 10 * scale;
    int right = left;
    while (right + 1 < reading.width() && reading.pixel(right + 1, top) == qRgb(0, 0, 0)) ++right;
    ASSERT_GT(right - left, 100 * scale) << "no box at " << left << "," << top;
    int bottom = top;
    while (bottom + 1 < reading.height() && reading.pixel(right, bottom + 1) == qRgb(0, 0, 0)) ++bottom;
    ASSERT_GT(bottom - top, 60 * scale);
    const QRect beside(right + 1, top + 1, 40 * scale, bottom - top - 1);
    int text = 0, chart = 0;
    for (QRgb colour : {qRgb(0, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 0)}) {
        text += count_colour(reading, beside, colour, 10);
        chart += count_colour(plain, beside, colour, 10);
    }
    EXPECT_LE(text, chart + 2 * scale) << "text beyond the box's right edge";
}

class WindowTest : public e2e::ProgramFixture {
protected:
    bool move_pointer(int x, int y) {
        return e2e::run_command({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)}, server->env(),
                                5000)
                   .status == 0;
    }
    void calculate() {
        ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
        const std::string data = run->file_in_working_dir("temp.dat");
        ASSERT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    }
    // F1's message box, closed again; false when it never came.
    bool help_answers() {
        if (!run->send_keys(window, {"F1"})) return false;
        const std::string message = run->wait_for_window("Message", 4000);
        if (message.empty()) return false;
        run->send_keys(message, {"Return"});
        return e2e::wait_until([&] { return run->wait_for_window("Message", 200).empty(); }, 5000);
    }
};

// Moving from one menu to another with Alt+letter (or F10 first) and
// leaving with Escape gives the keyboard back to the window, as a single
// menu left with Escape does.
TEST_F(WindowTest, KeysWorkAfterMovingBetweenMenus) {
    calculate();
    const std::vector<std::vector<std::string>> ways = {
        {"alt+f", "Escape", "Escape"},
        {"alt+f", "Escape", "alt+v", "Escape", "Escape"},
        {"alt+f", "Escape", "alt+f", "Escape", "Escape"},
        {"F10", "alt+v", "Escape", "Escape"},
        {"alt+v", "Escape", "alt+i", "Escape", "alt+f", "Escape", "Escape"},
    };
    for (const auto& keys : ways) {
        std::string shown;
        for (const std::string& key : keys) shown += key + " ";
        SCOPED_TRACE(shown);
        ASSERT_TRUE(run->send_keys(window, keys));
        EXPECT_TRUE(help_answers()) << "F1 after the menus";
    }
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// A refused OK says why at the field, as a balloon tip (a tool tip here),
// and the tip goes at the next key; the dialog stays open meanwhile.
TEST_F(WindowTest, ARefusedFieldShowsItsReasonUntilTheNextKey) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+m"}));
    const std::string dialog = run->wait_for_window("Change Parameter0");
    ASSERT_FALSE(dialog.empty());
    const QImage before = run->screenshot();
    ASSERT_TRUE(run->send_keys(dialog, {"Tab", "0", "Return"}));
    // The tip: a box in the tool tips' colour beside the dialog's fields.
    const int already = tip_pixels(before);
    const QImage tipped = shot_when([&](const QImage& s) { return tip_pixels(s) > already + 500; });
    EXPECT_GT(tip_pixels(tipped), already + 500) << "no tip";
    keep_picture(tipped, "e2e-refused-tip.png");
    EXPECT_EQ(run->wait_for_window("Change Parameter0", 2000), dialog) << "the dialog stays open";
    ASSERT_TRUE(run->send_keys(dialog, {"5"}));
    const QImage typed = shot_when([&](const QImage& s) { return tip_pixels(s) <= already; });
    EXPECT_LE(tip_pixels(typed), already) << "the tip stays after a key";
    ASSERT_TRUE(run->send_keys(dialog, {"Return"}));
    ASSERT_TRUE(e2e::wait_until([&] { return run->wait_for_window("Change Parameter0", 200).empty(); }, 5000));
    EXPECT_NE(read_file(run->file_in_working_dir("temp.dat")).find("Latent period =  5.00"), std::string::npos);
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// The readout's box holds its numbers, and after a resize with the pointer
// still it shows the step under the pointer, not the one it showed before.
TEST_F(WindowTest, ReadoutBoxHoldsItsTextAndFollowsAResize) {
    calculate();
    const QRect client = client_area();
    ASSERT_TRUE(move_pointer(client.left() + 5, client.top() - 15));  // on the menu bar: no readout
    const QImage plain = shot_when([&](const QImage& s) { return readout_line_x(s, client) < 0; });
    const int x = client.left() + client.width() * 3 / 5, y = client.top() + client.height() / 3;
    ASSERT_TRUE(move_pointer(x, y));
    const QImage reading = shot_when([&](const QImage& s) { return readout_line_x(s, client) >= 0; });
    const int line = readout_line_x(reading, client);
    ASSERT_GE(line, 0);
    EXPECT_NEAR(line, x, 3);
    keep_picture(reading, "e2e-readout-box.png");
    expect_box_holds_its_text(reading, plain, line, y, 1);

    // A narrower window moves the frame under the still pointer.
    ASSERT_TRUE(run->resize(window, client.width() * 4 / 5, client.height() + 30));
    const QRect smaller = client_area();
    const QImage resized = shot_when([&](const QImage& s) {
        const int at = readout_line_x(s, smaller);
        return at >= 0 && std::abs(at - x) <= 3;
    });
    EXPECT_NEAR(readout_line_x(resized, smaller), x, 3) << "the line left the pointer after the resize";
    keep_picture(resized, "e2e-readout-resized.png");
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// At twice the scale the box holds its numbers as well: its width comes
// from the text as the font draws it.
TEST_F(WindowTest, ReadoutBoxHoldsItsTextAtTwiceTheScale) {
    e2e::XServer large;
    std::string error;
    ASSERT_TRUE(large.start(&error, 2048, 1536)) << error;
    e2e::ProgramRun scaled(large);
    ASSERT_TRUE(scaled.start(QUORVANE_PROGRAM, &error, {"QT_SCALE_FACTOR=2"})) << error;
    const std::string main_window = scaled.wait_for_window("Quorvane");
    ASSERT_FALSE(main_window.empty()) << scaled.standard_error();
    ASSERT_TRUE(scaled.send_keys(main_window, {"ctrl+n"}));
    const std::string data = scaled.file_in_working_dir("temp.dat");
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    const QRect client = scaled.geometry(main_window).adjusted(0, 60, 0, 0);
    auto move = [&](int x, int y) {
        return e2e::run_command({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)}, large.env(),
                                5000)
                   .status == 0;
    };
    auto shot = [&](const std::function<bool(const QImage&)>& check) {
        QImage image;
        e2e::wait_until(
            [&] {
                image = scaled.screenshot();
                return !image.isNull() && check(image);
            },
            8000, 200);
        return image;
    };
    ASSERT_TRUE(move(client.left() + 10, client.top() - 30));
    const QImage plain = shot([&](const QImage& s) { return readout_line_x(s, client) < 0; });
    const int x = client.left() + client.width() * 3 / 5, y = client.top() + client.height() / 3;
    ASSERT_TRUE(move(x, y));
    const QImage reading = shot([&](const QImage& s) { return readout_line_x(s, client) >= 0; });
    const int line = readout_line_x(reading, client);
    ASSERT_GE(line, 0);
    keep_picture(reading, "e2e-readout-box-2x.png");
    expect_box_holds_its_text(reading, plain, line, y, 2);
    ASSERT_TRUE(scaled.send_keys(main_window, {"alt+f", "x"}));
    EXPECT_EQ(scaled.wait_for_exit(), 0);
}

// The name field of a file dialog: select what it holds and type over it.
std::vector<std::string> typed_name(const std::string& name) {
    std::vector<std::string> keys = {"ctrl+a"};
    for (char c : name) {
        if (c == '/') keys.push_back("slash");
        else if (c == '.') keys.push_back("period");
        else if (c == '_') keys.push_back("underscore");
        else if (c == '-') keys.push_back("minus");
        else keys.push_back(std::string(1, c));
    }
    keys.push_back("Return");
    return keys;
}

// Save data as keeps the type saved last, lists a folder without opening
// its files, and comes back with the name when the save fails.
TEST_F(WindowTest, SaveDataAsKeepsItsTypeReadsNoFileAndRetriesAFailedSave) {
    calculate();
    // A file whose name says nothing of its type, watched for being opened.
    const std::string sample = run->file_in_working_dir("sample");
    std::ofstream(sample, std::ios::binary) << "\x89PNG\r\n\x1a\n";
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, sample.c_str(), IN_OPEN | IN_ACCESS), 0);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+e"}));
    std::string dialog = run->wait_for_window("Save data as");
    ASSERT_FALSE(dialog.empty());
    usleep(1500 * 1000);  // the folder listed, with its types
    char events[4096];
    EXPECT_LE(read(watch, events, sizeof events), 0) << "the dialog opened a file it lists";
    close(watch);
    ASSERT_TRUE(run->send_keys(dialog, typed_name("first.csv")));
    const std::string first = run->file_in_working_dir("first.csv");
    ASSERT_TRUE(e2e::wait_until([&] { return read_file(first).rfind("i,t,on_flag", 0) == 0; }, 5000));

    // Typed without an extension, the name gets the type saved last.
    ASSERT_TRUE(run->send_keys(window, {"ctrl+e"}));
    dialog = run->wait_for_window("Save data as");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, typed_name("second")));
    const std::string second = run->file_in_working_dir("second.csv");
    EXPECT_TRUE(e2e::wait_until([&] { return read_file(second).rfind("i,t,on_flag", 0) == 0; }, 5000))
        << "second.dat: " << read_file(run->file_in_working_dir("second.dat")).substr(0, 40);

    // A folder no file can be made in: the error, then the dialog again.
    ASSERT_TRUE(run->send_keys(window, {"ctrl+e"}));
    dialog = run->wait_for_window("Save data as");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, typed_name("/proc/x.csv")));
    const std::string error = run->wait_for_window("Error");
    ASSERT_FALSE(error.empty());
    ASSERT_TRUE(run->send_keys(error, {"Return"}));
    dialog = run->wait_for_window("Save data as");
    ASSERT_FALSE(dialog.empty()) << "the dialog did not come back";
    ASSERT_TRUE(run->send_keys(dialog, typed_name(run->file_in_working_dir("third.csv"))));
    EXPECT_TRUE(e2e::wait_until([&] { return !read_file(run->file_in_working_dir("third.csv")).empty(); }, 5000));
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

// Save scenario as offers the scenario opened last, in its folder, not
// quorvane.scenario in the working directory: a name typed alone is saved
// beside the opened scenario.
TEST_F(WindowTest, SaveScenarioAsOffersTheOpenedScenario) {
    const std::string folder = run->file_in_working_dir("class");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string scenario = folder + "/lesson.scenario";
    std::ofstream(scenario) << "r0 = 3\n";
    ASSERT_TRUE(run->send_keys(window, {"ctrl+shift+o"}));
    std::string dialog = run->wait_for_window("Open scenario");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, typed_name(scenario)));
    ASSERT_TRUE(e2e::wait_until(
        [&] { return read_file(run->file_in_working_dir("temp.dat")).find("R_0 =  3.00") != std::string::npos; },
        5000));

    ASSERT_TRUE(run->send_keys(window, {"ctrl+shift+s"}));
    dialog = run->wait_for_window("Save scenario as");
    ASSERT_FALSE(dialog.empty());
    // A name typed alone lands in the folder the dialog offers.
    ASSERT_TRUE(run->send_keys(dialog, typed_name("copy.scenario")));
    EXPECT_TRUE(
        e2e::wait_until([&] { return read_file(folder + "/copy.scenario").find("r0 = 3") != std::string::npos; }, 5000))
        << "not in the opened scenario's folder";
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

}  // namespace
