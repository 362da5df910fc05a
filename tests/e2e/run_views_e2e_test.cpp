// Keeping, comparing and reading runs as a user does it: Ctrl+E and a typed
// name save the run, Ctrl+K shows the run before the current one dotted,
// and the pointer over the plot shows the values of the row beneath it.
#include <gtest/gtest.h>

#include <QColor>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/program_fixture.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int count_lines(const std::string& path) {
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

bool is_colour(QRgb pixel, QRgb wanted) {
    const QColor c(pixel), w(wanted);
    return std::abs(c.red() - w.red()) < 40 && std::abs(c.green() - w.green()) < 40 &&
           std::abs(c.blue() - w.blue()) < 40;
}

int count_colour(const QImage& image, const QRect& area, QRgb wanted) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) count += is_colour(image.pixel(x, y), wanted);
    return count;
}

// The readout's line: a column of the line colour at least this long.
int longest_grey_column(const QImage& image, const QRect& area, int* at_x) {
    int longest = 0;
    const QRect r = area.intersected(image.rect());
    for (int x = r.left(); x <= r.right(); ++x) {
        int run = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            run = is_colour(image.pixel(x, y), qRgb(96, 96, 96)) && QColor(image.pixel(x, y)).saturation() < 20 ? run + 1 : 0;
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
    QImage shot_when(const std::function<bool(const QImage&)>& check) {
        QImage shot;
        e2e::wait_until(
            [&] {
                shot = run->screenshot();
                return !shot.isNull() && check(shot);
            },
            10000, 200);
        return shot;
    }
    bool move_pointer(int x, int y) {
        return e2e::run_command({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)},
                                server->env(), 15000)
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

}  // namespace
