// The tree keeps to its layers, and the check itself finds a file that does
// not: a direct include from above, a window reached through a header, Qt
// outside its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/layering/layering_check.h"

namespace fs = std::filesystem;

namespace {

// Joining the faults one per line makes a failure print each of them.
TEST(Layering, EveryIncludeOfTheTreeKeepsToTheTable) {
    const std::vector<std::string> faults = layering_faults(QUORVANE_SOURCE_DIR);
    std::string listed;
    for (const std::string& fault : faults) listed += fault + "\n";
    EXPECT_TRUE(faults.empty()) << listed;
}

class LayeringOfATree : public testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the run's random seed and the test's name, so tests do not share
        // a tree; remove_all clears one left by an earlier run.
        root_ = fs::temp_directory_path() /
                ("layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // In the base tree chart/chart.h includes platform/win32.h, so any file reaching chart
        // reaches a window.
        write("platform/win32.h", "#pragma once\n");
        write("model/run.h", "#pragma once\n");
        write("chart/chart.h", "#include \"platform/win32.h\"\n");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the check reads it.
        std::ofstream(root_ / file) << text;
    }
    fs::path root_;
};

TEST_F(LayeringOfATree, FindsEachKindOfFault) {
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"settings/a.h", "#include \"model/run.h\"\n", {}},
        {"settings/a.h",
         "#include \"chart/chart.h\"\n",
         {"settings/a.h: includes chart/chart.h", "settings/a.h: reaches chart/chart.h -> platform/win32.h"}},
        {"model/a.h", "#include \"platform/win32.h\"\n", {"model/a.h: reaches platform/win32.h"}},
        {"fit/a.cpp", "#include \"fit/b.h\"\n", {"fit/a.cpp: reaches fit/b.h -> platform/win32.h"}},
        {"app/a.cpp", "#include <QWidget>\n", {"app/a.cpp: includes <QWidget>, only platform/qt/ knows Qt"}},
        {"dialogs/a.cpp", "  #  include \"app/main_window.h\"\n", {"dialogs/a.cpp: includes app/main_window.h"}},
        {"platform/qt/a.cpp", "#include <QWidget>\n", {}},
        {"sweep/sweep_plot.h", "#include \"chart/chart.h\"\n", {}},
        {"sweep/sweep.h", "#include \"chart/chart.h\"\n", {"sweep/sweep.h: reaches chart/chart.h -> platform/win32.h"}},
    };
    // fit/b.h is window-free and includes win32.h itself, so it always gives its own fault; that
    // fault is erased below before comparing.
    write("fit/b.h", "#include \"platform/win32.h\"\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" with ") + c.text);
        // Each case adds one file to the base tree and removes it after its check, so the two
        // settings/a.h cases do not see each other.
        write(c.file, c.text);
        std::vector<std::string> faults = layering_faults(root_);
        std::erase_if(faults, [](const std::string& fault) { return fault.rfind("fit/b.h", 0) == 0; });
        EXPECT_EQ(faults, c.faults);
        fs::remove(root_ / c.file);
    }
}

}  // namespace
