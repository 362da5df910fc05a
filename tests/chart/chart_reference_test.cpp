// The whole call sequence of the default chart, as drawn after "&Calculate"
// into a 640 x 480 area, against the transcript checked in beside the test.
// QUORVANE_UPDATE_REFERENCE=1 rewrites the file instead; read it before
// committing it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/chart/chart_fixture.h"

namespace {

const char* const kReference = QUORVANE_CHART_REFERENCE_DIR "/default_640x480.txt";

std::string joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += call + "\n";
    return text;
}

TEST_F(ChartTest, DefaultChartCallSequenceMatchesTheReference) {
    run(NoIntervention);
    const std::string transcript = joined(chart_calls(640, 480));
    if (std::getenv("QUORVANE_UPDATE_REFERENCE")) {
        std::ofstream(kReference, std::ios::binary) << transcript;
        GTEST_SKIP() << "rewrote " << kReference;
    }
    std::ifstream file(kReference, std::ios::binary);
    ASSERT_TRUE(file) << kReference;
    std::stringstream reference;
    reference << file.rdbuf();
    // Compared line by line so that a difference names its line.
    std::istringstream expected(reference.str()), actual(transcript);
    std::string want, got;
    int line = 0;
    while (std::getline(expected, want)) {
        ++line;
        ASSERT_TRUE(std::getline(actual, got)) << "transcript ends before line " << line;
        ASSERT_EQ(got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "transcript goes on past line " << line << ": " << got;
}

}  // namespace
