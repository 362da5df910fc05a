// Observed data as a user brings them in: Ctrl+D opens the shipped example,
// whose crosses appear on the chart, and Ctrl+T with r0 checked fits it; the
// window's temp.dat is then the run of the r0 that quorvane-run fit finds in
// the same file.
#include <gtest/gtest.h>

#include <QColor>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/harness.h"
#include "tests/e2e/looks.h"
#include "tests/e2e/program_fixture.h"

namespace {

// Dark means HSL lightness below 60, counted only over the part of the area inside the image.
int count_dark(const QImage& image, const QRect& area) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) count += QColor(image.pixel(x, y)).lightness() < 60;
    return count;
}

std::vector<std::string> typed_name(const std::string& name) {
    // Ctrl+A selects the field's text so the typed name replaces it, and Return accepts the
    // dialog.
    std::vector<std::string> keys = {"ctrl+a"};
    // xdotool key takes key names, so '.' becomes "period": "cases.csv" is typed as c a s e s
    // period c s v.
    for (char c : name) keys.push_back(c == '.' ? "period" : std::string(1, c));
    keys.push_back("Return");
    return keys;
}

class ObservedE2eTest : public e2e::ProgramFixture {};

TEST_F(ObservedE2eTest, CtrlDShowsTheShippedDataAndCtrlTFitsR0AsTheCommandLineDoes) {
    const std::string data = run->file_in_working_dir("temp.dat");
    // The copy lets the open dialog, which starts in the working directory, take the file by bare
    // name.
    std::filesystem::copy_file(QUORVANE_DOCS "/cases.csv", run->file_in_working_dir("cases.csv"));
    ASSERT_TRUE(run->send_keys(window, {"ctrl+n"}));
    // More than 10000 bytes is taken as a sign that the run has been written.
    ASSERT_TRUE(e2e::wait_until([&] { return read_file(data).size() > 10000; }, 10000));
    const std::string first_run = read_file(data);
    const QRect client = client_area();
    QImage before;
    // The result is not asserted: before is whatever the last screenshot was, and it serves as the
    // baseline for the crosses.
    e2e::wait_until([&] { return !(before = run->screenshot()).isNull() && count_dark(before, client) > 500; }, 10000);

    ASSERT_TRUE(run->send_keys(window, {"ctrl+d"}));
    const std::string open = run->wait_for_window("Open observed data");
    ASSERT_FALSE(open.empty());
    ASSERT_TRUE(run->send_keys(open, typed_name("cases.csv")));
    QImage marked;
    const bool crosses = e2e::wait_until(
        [&] {
            marked = run->screenshot();
            // Crosses are taken to add more than 300 dark pixels to the baseline.
            return !marked.isNull() && count_dark(marked, client) > count_dark(before, client) + 300;
        },
        10000, 200);
    keep_picture(marked, "e2e-observed.png");
    EXPECT_TRUE(crosses) << "no crosses appeared";
    EXPECT_EQ(read_file(data), first_run);  // opening data runs nothing

    ASSERT_TRUE(run->send_keys(window, {"ctrl+t"}));
    const std::string dialog = run->wait_for_window("Fit to observed data");
    ASSERT_FALSE(dialog.empty());
    keep_picture(run->screenshot(), "e2e-fit-dialog.png");
    ASSERT_TRUE(run->send_keys(dialog, {"Return"}));  // r0 is checked to start with
    const std::string report = run->wait_for_window("Fitted values");
    ASSERT_FALSE(report.empty());
    keep_picture(run->screenshot(), "e2e-fit-report.png");
    ASSERT_TRUE(run->send_keys(report, {"Return"}));

    const e2e::CommandResult fit = e2e::run_command({QUORVANE_RUN, "fit", QUORVANE_DOCS "/cases.csv", "r0"}, {}, 60000);
    ASSERT_EQ(fit.status, 0);
    const std::size_t row = fit.out.find("\nr0,");
    ASSERT_NE(row, std::string::npos) << fit.out;
    // The value runs from after "\nr0," to the next comma: "\nr0,2.73,..." gives "2.73".
    const std::string r0 = fit.out.substr(row + 4, fit.out.find(',', row + 4) - row - 4);
    const e2e::CommandResult expected = e2e::run_command({QUORVANE_RUN, "r0=" + r0}, {}, 60000);
    ASSERT_EQ(expected.status, 0);
    // The window rewrites temp.dat after the fit, so this waits for it to equal the command line's
    // output for that r0.
    EXPECT_TRUE(e2e::wait_until([&] { return read_file(data) == expected.out; }, 10000)) << "r0=" << r0;

    ASSERT_TRUE(run->send_keys(window, {"ctrl+x"}));
    EXPECT_EQ(run->wait_for_exit(), 0);
    EXPECT_EQ(run->standard_error(), "");
}

}  // namespace
