// What a user meets off the usual path: a folder where temp.dat belongs,
// and the keyboard's ways into the menu bar.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/program_fixture.h"

namespace {

int coloured_pixels(const QImage& image, const QRect& area) {
    int coloured = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 100;
        }
    return coloured;
}

class UserPathsTest : public e2e::ProgramFixture {};

// The run still shows, one message says why temp.dat was not written, and
// the folder outlives the program.
TEST_F(UserPathsTest, FolderNamedTempDatIsReportedShownAroundAndKept) {
    const std::filesystem::path folder = run->file_in_working_dir("temp.dat");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    const std::string message = run->wait_for_window("Error", 10000);
    ASSERT_FALSE(message.empty());
    QImage shot;
    EXPECT_TRUE(e2e::wait_until(
        [&] {
            shot = run->screenshot();
            return coloured_pixels(shot, client_area()) > 200;
        },
        10000, 200));
    keep_picture(shot, "e2e-temp-dat-folder.png");
    ASSERT_TRUE(run->send_keys(message, {"Return"}));
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// F10 and a tap of Alt highlight the File menu, so Enter opens it and the
// mnemonic of e&Xit end the program; Alt+letter still opens a menu at once.
TEST_F(UserPathsTest, F10AndATapOfAltActivateTheMenuBar) {
    const std::vector<std::vector<std::string>> ways = {{"F10", "Return", "x"}, {"alt", "Return", "x"}, {"alt+f", "x"}};
    for (size_t k = 0; k < ways.size(); ++k) {
        SCOPED_TRACE(ways[k][0]);
        if (k > 0) {  // a fresh program for each way
            run = std::make_unique<e2e::ProgramRun>(*server);
            std::string error;
            ASSERT_TRUE(run->start(QUORVANE_PROGRAM, &error)) << error;
            window = run->wait_for_window("Quorvane");
            ASSERT_FALSE(window.empty());
        }
        ASSERT_TRUE(run->send_keys(window, ways[k]));
        EXPECT_EQ(run->wait_for_exit(5000), 0);
    }
}

// At its end the program deletes only the temp.dat it wrote: not a user's own
// that it never ran over, not one another program wrote after its run.
TEST_F(UserPathsTest, OnlyTheTempDatTheProgramWroteIsDeletedAtItsEnd) {
    const std::filesystem::path data = run->file_in_working_dir("temp.dat");
    std::ofstream(data) << "the user's own\n";
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_TRUE(std::filesystem::exists(data));

    run = std::make_unique<e2e::ProgramRun>(*server);
    std::string error;
    ASSERT_TRUE(run->start(QUORVANE_PROGRAM, &error)) << error;
    window = run->wait_for_window("Quorvane");
    ASSERT_FALSE(window.empty());
    const std::filesystem::path second = run->file_in_working_dir("temp.dat");
    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    ASSERT_TRUE(e2e::wait_until(
        [&] {
            std::ifstream in(second);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            return std::count(text.begin(), text.end(), '\n') == 804;  // the header and rows 0 .. 800: complete
        },
        10000, 100));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the run has ended and noted its file
    // Another instance's run, written beside it and renamed over it.
    std::ofstream(second.string() + ".other") << "another instance's run\n";
    std::filesystem::rename(second.string() + ".other", second);
    ASSERT_TRUE(run->send_keys(window, {"alt+f", "x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_TRUE(std::filesystem::exists(second));
}

}  // namespace
