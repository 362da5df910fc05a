// The program as a user meets it: started on a virtual X server, driven with
// keys, looked at through screenshots.
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

bool exists(const std::string& path) { return std::ifstream(path).good(); }

struct Look {
    int white = 0, dark = 0, coloured = 0, pixels = 0;
    int longest_dark_row = 0;  // the longest horizontal run of dark pixels
    int longest_dark_column = 0;
    int rightmost_long_column = -1;  // x of the rightmost vertical dark run over 100 pixels
};

Look look_at(const QImage& image, const QRect& area) {
    Look look;
    QRect r = area.intersected(image.rect());
    std::vector<int> column_run(r.width(), 0);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int row_run = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            QColor c = image.pixelColor(x, y);
            int high = std::max({c.red(), c.green(), c.blue()}), low = std::min({c.red(), c.green(), c.blue()});
            bool dark = high < 90;
            ++look.pixels;
            look.white += low > 235;
            look.dark += dark;
            look.coloured += high - low > 100;
            row_run = dark ? row_run + 1 : 0;
            int& column = column_run[x - r.left()];
            column = dark ? column + 1 : 0;
            look.longest_dark_row = std::max(look.longest_dark_row, row_run);
            look.longest_dark_column = std::max(look.longest_dark_column, column);
            if (column > 100) look.rightmost_long_column = std::max(look.rightmost_long_column, x);
        }
    }
    return look;
}

class ProgramTest : public e2e::ProgramFixture {
protected:
    // Waits until the screen shows what the check wants; the last look.
    Look wait_for_look(const std::function<bool(const Look&)>& check) {
        Look look;
        e2e::wait_until(
            [&] {
                QImage shot = run->screenshot();
                if (shot.isNull()) return false;
                last_shot = shot;
                look = look_at(shot, client_area());
                return check(look);
            },
            10000, 200);
        return look;
    }
    void exit_through_the_menu() { ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"})); }

    QImage last_shot;
};

TEST_F(ProgramTest, StartsOnTheTitlePageQuietlyAndExitsThroughTheMenu) {
    Look look = wait_for_look([](const Look& l) { return l.dark > 300 && l.white > l.pixels * 9 / 10; });
    EXPECT_GT(look.dark, 300);                    // the three lines of text
    EXPECT_GT(look.white, look.pixels * 9 / 10);  // on white
    EXPECT_EQ(look.coloured, 0);
    EXPECT_LT(look.longest_dark_row, 60);  // text only, no frame lines
    exit_through_the_menu();
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_EQ(run->standard_error(), "");
}

// Start-up reads no image file that needs a plug-in (the menu bar's
// overflow arrow is a PNG): none of Qt's image format plug-ins, nor the
// libraries they bring, is loaded once the first page is on the screen.
TEST_F(ProgramTest, StartsWithoutLoadingImageFormatPlugIns) {
    wait_for_look([](const Look& l) { return l.dark > 300; });
    std::ifstream maps("/proc/" + std::to_string(run->pid()) + "/maps");
    ASSERT_TRUE(maps.good());
    std::stringstream mapped;
    mapped << maps.rdbuf();
    EXPECT_EQ(mapped.str().find("/imageformats/"), std::string::npos);
    exit_through_the_menu();
    EXPECT_EQ(run->wait_for_exit(), 0);
}

TEST_F(ProgramTest, CalculateDrawsTheChartAndResizeRedrawsIt) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    std::string data = run->file_in_working_dir("temp.dat");
    EXPECT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    Look chart = wait_for_look([](const Look& l) { return l.coloured > 200; });
    EXPECT_GT(chart.white, chart.pixels / 2);   // white background
    EXPECT_GT(chart.longest_dark_row, 400);     // the frame's horizontal lines
    EXPECT_GT(chart.longest_dark_column, 200);  // and its vertical ones
    EXPECT_GT(chart.coloured, 200);             // the curves
    int frame_right_before = chart.rightmost_long_column;
    QImage before = last_shot;

    ASSERT_TRUE(run->resize(window, 600, 420));
    Look resized = wait_for_look([&](const Look& l) {
        return l.coloured > 100 && l.rightmost_long_column > 0 && l.rightmost_long_column < 600 &&
               l.rightmost_long_column < frame_right_before;
    });
    QRect area = client_area();
    EXPECT_LE(area.width(), 600);
    EXPECT_LT(resized.rightmost_long_column, frame_right_before);  // drawn to the new width
    EXPECT_GT(resized.coloured, 100);
    EXPECT_GT(resized.longest_dark_row, 250);
    EXPECT_GT(resized.white, resized.pixels / 2);  // all of it repainted, on white

    exit_through_the_menu();
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_FALSE(exists(data));
    EXPECT_EQ(run->standard_error(), "");
    keep_picture(before, "e2e-chart.png");
    keep_picture(last_shot, "e2e-resized.png");
}

TEST_F(ProgramTest, TheCloseButtonEndsTheProgramAndRemovesTheDataFile) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+c"}));
    std::string data = run->file_in_working_dir("temp.dat");
    EXPECT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    ASSERT_TRUE(run->close(window));
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_FALSE(exists(data));
}

// A user whose locale writes decimal commas still gets the program's own
// number formats in temp.dat and the dialogs (Qt sets the locale from the
// environment at start).
TEST(ProgramInADecimalCommaLocale, WritesDecimalPoints) {
    e2e::TempDir locales("quorvane-locale");
    ASSERT_FALSE(locales.path().empty());
    std::string locale_dir = locales.path() + "/de_DE.UTF-8";
    e2e::run_command({"localedef", "-i", "de_DE", "-f", "UTF-8", locale_dir}, {}, 60000);
    if (!exists(locale_dir + "/LC_NUMERIC")) GTEST_SKIP() << "localedef could not build de_DE.UTF-8";

    e2e::XServer server;
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;
    e2e::ProgramRun run(server);
    ASSERT_TRUE(run.start(QUORVANE_PROGRAM, &error, {"LOCPATH=" + locales.path(), "LC_ALL=de_DE.UTF-8"})) << error;
    std::string window = run.wait_for_window("Quorvane");
    ASSERT_FALSE(window.empty()) << run.standard_error();
    ASSERT_TRUE(run.send_keys(window, {"ctrl+n"}));
    std::string data = run.file_in_working_dir("temp.dat");
    EXPECT_TRUE(e2e::wait_until([&] { return count_lines(data) == 804; }, 10000));
    std::ifstream file(data);
    std::string header;
    std::getline(file, header);
    EXPECT_EQ(header, "% QUORVANE : R_0 =  2.50,  Latent period =  2.40,  Infectious period =  2.40");
    ASSERT_TRUE(run.send_keys(window, {"ctrl+x"}));
    EXPECT_EQ(run.wait_for_exit(), 0);
}

TEST(ProgramWithoutDisplay, SaysSoAndExitsWithAnError) {
    struct Case {
        const char* display;
        const char* message;
    };
    const Case cases[] = {
        {"", "quorvane: no display found (set DISPLAY or QT_QPA_PLATFORM)\n"},
        {":4321", "quorvane: cannot connect to display :4321 (set DISPLAY or QT_QPA_PLATFORM)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        e2e::CommandResult result =
            e2e::run_command({"sh", "-c", std::string("exec ") + QUORVANE_PROGRAM + " 2>&1"},
                             {std::string("DISPLAY=") + c.display, "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, 10000);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, c.message);
    }
}

}  // namespace
