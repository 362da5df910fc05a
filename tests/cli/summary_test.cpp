// quorvane-run --summary, --series and --shade: the summary is the sweep's
// row for the same settings, and the picture shows what the options ask.
#include <QDir>
#include <QImage>

#include "dialog_test_support.h"
#include "program.h"

namespace {

class Summary : public DialogTest {
protected:
    // Runs of the program read and write files in the test's current directory.
    std::string directory() const { return QDir::currentPath().toStdString(); }
};

// The summary's header line; a sweep puts its swept names in front of these columns.
const char kColumns[] = "peak_I,day_of_peak_I,peak_B,day_of_peak_B,final_S,final_R,days_reduced\n";

TEST_F(Summary, IsTheSweepsRowForTheSameSettingsUnderEachScheme) {
    struct Case {
        const char* scheme;
        std::vector<std::string> settings;
    };
    const Case cases[] = {
        {"none", {"r0=1.8", "tmax=150"}},
        {"one-time", {"redct1=0.6", "start1=15", "stop1=45", "redct2=0.3", "start2=60", "stop2=90"}},
        {"intermittent", {"r0=3", "tmax=300", "reduction=0.6", "on=200", "off=40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        std::vector<std::string> single = {c.scheme, "--summary"};
        single.insert(single.end(), c.settings.begin(), c.settings.end());
        // A one-value range puts the same settings through the sweep.
        std::vector<std::string> sweep = {"sweep", c.scheme, "latent=2.4:2.4:1"};
        sweep.insert(sweep.end(), c.settings.begin(), c.settings.end());
        const ProgramResult summary = run_quorvane(directory(), single);
        const ProgramResult swept = run_quorvane(directory(), sweep);
        ASSERT_EQ(summary.status, 0) << summary.err;
        ASSERT_EQ(swept.status, 0) << swept.err;
        ASSERT_EQ(summary.out.rfind(kColumns, 0), 0u) << summary.out;
        // sizeof includes the terminating null, so subtracting 1 leaves exactly the text after the
        // header.
        const std::string row = summary.out.substr(sizeof kColumns - 1);
        EXPECT_EQ(std::count(row.begin(), row.end(), '\n'), 1);
        // The sweep's output is the summary with the swept name in front of the header and its
        // value, 2.4, in front of the row.
        EXPECT_EQ(swept.out, std::string("latent,") + kColumns + "2.4," + row);
    }
}

TEST_F(Summary, SeriesAndShadeOptionsAreCheckedAndDrawn) {
    const ProgramResult bad = run_quorvane(directory(), {"--series", "E,X", "--png", "x.png"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--series E,X"), std::string::npos) << bad.err;
    EXPECT_FALSE(QFile::exists("x.png"));
    // A repeated name, an empty list and a lone comma are each refused.
    for (const char* twice : {"E,E", "", ","}) EXPECT_EQ(run_quorvane(directory(), {"--series", twice}).status, 2);

    const std::vector<std::string> base = {"one-time", "-o", "run.txt", "--size", "640x480", "--png"};
    auto picture = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments = base;
        arguments.push_back(name);
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        EXPECT_EQ(run_quorvane(directory(), arguments).status, 0);
        return QImage(QString::fromStdString(name)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = picture("plain.png", {});
    const QImage shaded = picture("shaded.png", {"--shade"});
    const QImage no_blue = picture("no_e.png", {"--series", "S,I,R,B"});
    // Day 40 lies in the one-time window (day 10 to 70), day 150 after it;
    // the shade is RGB(255, 232, 196), at the frame's middle height.
    auto pixel_at_day = [](const QImage& image, double day) {
        // With integer arithmetic, left = 53 and width = 533 pixels.
        const int left = 640 * 200 / 2400, width = 640 * 2000 / 2400;
        // Day 40 maps to x = 53 + int(0.2 × 533) = 159, and day 150 to x = 452. y = 480 × 700 /
        // 1400 / 2 + 20 = 140.
        return image.pixel(left + static_cast<int>(day / 200 * width), 480 * 700 / 1400 / 2 + 20);
    };
    EXPECT_EQ(pixel_at_day(plain, 40), qRgb(255, 255, 255));
    EXPECT_EQ(pixel_at_day(shaded, 40), qRgb(255, 232, 196));
    EXPECT_EQ(pixel_at_day(shaded, 150), qRgb(255, 255, 255));
    // Counts pure blue pixels, which the test takes as E's line: more than 50 with every series
    // drawn, none when --series leaves E out.
    int blue_plain = 0, blue_hidden = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            blue_plain += plain.pixel(x, y) == qRgb(0, 0, 255);
            blue_hidden += no_blue.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(blue_plain, 50);
    EXPECT_EQ(blue_hidden, 0);
}

}  // namespace
