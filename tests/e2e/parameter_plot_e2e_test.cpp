// The Parameter plot as a user meets it: Ctrl+W opens its dialog, a step of
// 0 is refused at its field with the reason and the dialog stays open, a
// corrected step draws the plot in the window, Ctrl+E saves the rows
// quorvane-run sweep writes for the same sweep, and Ctrl+N goes back to the
// run chart.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

class ParameterPlotE2eTest : public e2e::ProgramFixture {};

TEST_F(ParameterPlotE2eTest, CtrlWRefusesAStepOfZeroThenPlotsAndSavesTheSweepsRows) {
    ASSERT_TRUE(run->send_keys(window, {"ctrl+w"}));
    const std::string dialog = run->wait_for_window("Parameter plot");
    ASSERT_FALSE(dialog.empty());
    const QImage before = run->screenshot();
    keep_picture(before, "e2e-parameter-plot-dialog.png");
    // The list has the focus; FROM, TO and STEP follow it.
    ASSERT_TRUE(run->send_keys(dialog, {"Tab", "Tab", "Tab", "0", "Return"}));
    const int already = tip_pixels(before);
    const QImage tipped = shot_when([&](const QImage& s) { return tip_pixels(s) > already + 500; });
    EXPECT_GT(tip_pixels(tipped), already + 500) << "no tip";
    keep_picture(tipped, "e2e-parameter-plot-refused.png");
    EXPECT_EQ(run->wait_for_window("Parameter plot", 2000), dialog) << "the dialog stays open";

    // The refused field is selected: typing replaces it.
    ASSERT_TRUE(run->send_keys(dialog, {"0", "period", "5", "Return"}));
    ASSERT_TRUE(e2e::wait_until([&] { return run->wait_for_window("Parameter plot", 200).empty(); }, 10000));
    // Peak I's line in red and final R's in green.
    const QRect client = client_area();
    const QImage plotted = shot_when([&](const QImage& s) {
        return count_colour(s, client, qRgb(255, 0, 0), 30) > 200 && count_colour(s, client, qRgb(0, 160, 0), 30) > 200;
    });
    EXPECT_GT(count_colour(plotted, client, qRgb(255, 0, 0), 30), 200);
    EXPECT_GT(count_colour(plotted, client, qRgb(0, 160, 0), 30), 200);
    keep_picture(plotted, "e2e-parameter-plot.png");

    ASSERT_TRUE(run->send_keys(window, {"ctrl+e"}));
    const std::string save = run->wait_for_window("Save data as");
    ASSERT_FALSE(save.empty());
    ASSERT_TRUE(run->send_keys(save, {"Return"}));
    const std::string saved = run->file_in_working_dir("parameter_plot.csv");
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(saved) == 10; }, 10000));
    const e2e::CommandResult sweep = e2e::run_command({QUORVANE_RUN, "sweep", "r0=1:5:0.5"}, {}, 20000);
    ASSERT_EQ(sweep.status, 0);
    EXPECT_EQ(read_file(saved), sweep.out);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    ASSERT_TRUE(e2e::wait_until([&] { return count_lines(run->file_in_working_dir("temp.dat")) == 804; }, 10000));
    ASSERT_TRUE(run->send_keys(window, {"ctrl+x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
}

}  // namespace
