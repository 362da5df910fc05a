// Qt chart tests: an application object for fonts and images, and a working
// directory of their own for the runs' temp.dat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    // Test discovery lists the tests without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/quorvane-chart-qt-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir || chdir(dir) != 0) return 2;
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}
