// The Sliders window as a user drives it: Ctrl+L opens it, a drag of R_0's
// thumb and the keys on each slider rerun the chart, and temp.dat is then
// byte for byte what quorvane-run writes for the same settings; a one-time
// slider after the scheme is switched; Escape puts the window away and
// Ctrl+L brings it back where it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

// The template's size and R_0's trackbar, in dialog units.
constexpr double kSlidersWidth = 184, kSlidersHeight = 112;
constexpr double kBarX = 50, kBarY = 6, kBarWidth = 96, kBarHeight = 13;

class SlidersE2eTest : public e2e::ProgramFixture {
protected:
    std::string temp_dat() { return read_file(run->file_in_working_dir("temp.dat")); }
    void run_scheme(const std::string& key) {
        ASSERT_TRUE(run->send_keys(window, {key}));
        ASSERT_TRUE(e2e::wait_until([&] { return count_lines(run->file_in_working_dir("temp.dat")) == 804; }, 10000));
    }
    std::string open_sliders() {
        EXPECT_TRUE(run->send_keys(window, {"ctrl+l"}));
        return run->wait_for_window("Sliders");
    }
    static std::string expected(const std::vector<std::string>& settings) {
        std::vector<std::string> argv = {QUORVANE_RUN};
        argv.insert(argv.end(), settings.begin(), settings.end());
        const e2e::CommandResult result = e2e::run_command(argv, {}, 60000);
        EXPECT_EQ(result.status, 0);
        return result.out;
    }
    // temp.dat comes to equal quorvane-run's output for the settings.
    void expect_run_of(const std::vector<std::string>& settings) {
        const std::string want = expected(settings);
        EXPECT_TRUE(e2e::wait_until([&] { return temp_dat() == want; }, 10000))
            << "temp.dat begins: " << temp_dat().substr(0, 160) << "\nwanted: " << want.substr(0, 160);
    }
    // R_0 as temp.dat's first line shows it: "R_0 =  4.35,".
    std::string header_r0() {
        const std::string text = temp_dat();
        const size_t at = text.find("R_0 =");
        if (at == std::string::npos) return "";
        const size_t start = text.find_first_not_of(' ', at + 5);
        return text.substr(start, text.find(',', start) - start);
    }
    bool mouse(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return e2e::run_command(argv, server->env(), 15000).status == 0;
    }
    void exit_program() {
        ASSERT_TRUE(run->send_keys(window, {"ctrl+x"}));
        EXPECT_EQ(run->wait_for_exit(), 0);
        EXPECT_EQ(run->standard_error(), "");
    }
};

TEST_F(SlidersE2eTest, DraggingTheThumbOfR0RunsTheValueItShows) {
    run_scheme("ctrl+n");
    const std::string sliders = open_sliders();
    ASSERT_FALSE(sliders.empty());
    keep_picture(run->screenshot(), "e2e-sliders.png");
    // Home puts the thumb at the left end of the bar, where the drag starts.
    ASSERT_TRUE(run->send_keys(sliders, {"Home"}));
    expect_run_of({"r0=0"});
    const QRect frame = run->geometry(sliders);
    const double sx = frame.width() / kSlidersWidth, sy = frame.height() / kSlidersHeight;
    const int left = frame.x() + static_cast<int>(kBarX * sx), width = static_cast<int>(kBarWidth * sx);
    const int y = frame.y() + static_cast<int>((kBarY + kBarHeight / 2) * sy);
    ASSERT_TRUE(mouse({"mousemove", "--sync", std::to_string(left + 5), std::to_string(y), "mousedown", "1"}));
    for (int step = 1; step <= 8; ++step)
        ASSERT_TRUE(mouse({"mousemove", "--sync", std::to_string(left + 5 + step * width / 20), std::to_string(y)}));
    ASSERT_TRUE(mouse({"mouseup", "1"}));
    // The thumb went about two fifths along: R_0 near 4.
    ASSERT_TRUE(e2e::wait_until([&] { return header_r0() != "0.00"; }, 10000));
    e2e::wait_until([] { return false; }, 300);
    const std::string r0 = header_r0();
    EXPECT_GT(std::stod(r0), 2.5);
    EXPECT_LT(std::stod(r0), 6);
    expect_run_of({"r0=" + r0});
    keep_picture(run->screenshot(), "e2e-sliders-dragged.png");
    exit_program();
}

struct KeyCase {
    std::vector<std::string> keys;
    std::vector<std::string> settings;  // what the run then stands for
};

TEST_F(SlidersE2eTest, KeysMoveTheFocusedSliderAndTabMovesAmongThem) {
    run_scheme("ctrl+n");
    const std::string sliders = open_sliders();
    ASSERT_FALSE(sliders.empty());
    // The periods' 2.4 sits between positions; a key moves from the nearest, 2.5.
    const KeyCase cases[] = {
        {{"Right", "Right"}, {"r0=2.6"}},
        {{"Tab", "Left"}, {"r0=2.6", "latent=2.25"}},
        {{"Tab", "Next"}, {"r0=2.6", "latent=2.25", "infectious=3.5"}},
        {{"Prior", "Prior"}, {"r0=2.6", "latent=2.25", "infectious=1.5"}},
        {{"shift+Tab", "shift+Tab", "End"}, {"r0=10", "latent=2.25", "infectious=1.5"}},
        {{"Home"}, {"r0=0", "latent=2.25", "infectious=1.5"}},
        {{"Up"}, {"r0=0", "latent=2.25", "infectious=1.5"}},
        {{"Down", "Next"}, {"r0=0.55", "latent=2.25", "infectious=1.5"}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys.front() + " ... " + c.settings.back());
        ASSERT_TRUE(run->send_keys(sliders, c.keys));
        expect_run_of(c.settings);
    }
    exit_program();
}

TEST_F(SlidersE2eTest, AOneTimeSliderAfterTheSchemeIsSwitched) {
    run_scheme("ctrl+n");
    const std::string sliders = open_sliders();
    ASSERT_FALSE(sliders.empty());
    ASSERT_TRUE(run->send_keys(window, {"ctrl+o"}));
    const std::string dialog = run->wait_for_window("One-time intervention");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(run->send_keys(dialog, {"Return"}));
    expect_run_of({"one-time"});
    keep_picture(run->screenshot(), "e2e-sliders-one-time.png");
    ASSERT_TRUE(run->send_keys(sliders, {"Tab", "Tab", "Tab", "Left"}));
    expect_run_of({"one-time", "redct1=0.79"});
    // A stop put before its start is raised to it, as the dialog's OK does.
    ASSERT_TRUE(run->send_keys(sliders, {"Tab", "Tab", "Home"}));
    expect_run_of({"one-time", "redct1=0.79", "stop1=0"});
    exit_program();
}

TEST_F(SlidersE2eTest, EscapePutsTheWindowAwayAndCtrlLBringsItBackWhereItWas) {
    const std::string sliders = open_sliders();
    ASSERT_FALSE(sliders.empty());
    const QRect before = run->geometry(sliders);
    ASSERT_TRUE(run->send_keys(sliders, {"Escape"}));
    ASSERT_TRUE(e2e::wait_until(
        [&] {
            return e2e::run_command({"xdotool", "search", "--onlyvisible", "--name", "^Sliders$"}, server->env(), 15000)
                .out.empty();
        },
        10000));
    EXPECT_EQ(open_sliders(), sliders);
    EXPECT_EQ(run->geometry(sliders), before);
    exit_program();
}

}  // namespace
