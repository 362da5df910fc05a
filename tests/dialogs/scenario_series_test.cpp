// The series a scenario shows: `series = E,I,B` read into the set handed
// in, written back only when a series is hidden, and refused whole with the
// rest of a faulty file.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/shown_series.h"
#include "dialogs/scenario_file.h"

namespace {

// Fixture whose series_shown array is passed into the reader and writer as the set to fill or
// save; all five entries start shown, in the order S, E, I, R, B that the error message lists.
class ScenarioSeriesTest : public testing::Test {
protected:
    void SetUp() override {
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
    }
    // Copies the array into a vector so that EXPECT_EQ can compare and print it.
    std::vector<bool> shown() const { return std::vector<bool>(std::begin(series_shown), std::end(series_shown)); }
    void show_every_series() { std::fill(std::begin(series_shown), std::end(series_shown), true); }
    bool series_shown[kSeriesCount] = {true, true, true, true, true};
};

TEST_F(ScenarioSeriesTest, ReadsTheSetAndWritesItOnlyWhenASeriesIsHidden) {
    // With every series shown, no series line is written.
    EXPECT_EQ(scenario_text(NoIntervention, "", series_shown).find("series"), std::string::npos);
    InterventionMode scheme = NoIntervention;
    std::string error;
    // Names are read in any case and any order, with spaces around them; nullptr means no observed
    // name is asked for.
    ASSERT_TRUE(apply_scenario_text("r0 = 3\nseries =  b, E ,i\n", &scheme, &error, nullptr, series_shown)) << error;
    // S and R, the first and fourth entries, are hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false, true}));
    const std::string text = scenario_text(NoIntervention, "", series_shown);
    // The set is written upper case in the fixed S, E, I, R, B order.
    EXPECT_NE(text.find("\nseries = E,I,B\n"), std::string::npos) << text;

    // With every series shown again, reading the text hides S and R once more, so the line sets
    // the hidden series as well as the shown ones.
    show_every_series();
    ASSERT_TRUE(apply_scenario_text(text, &scheme, &error, nullptr, series_shown)) << error;
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false, true}));
}

TEST_F(ScenarioSeriesTest, AFaultySetOrAFaultySettingChangesNoSeries) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"series = E,X\n", "line 1: series 'E,X' is no set of S, E, I, R, B such as E,I,B"},
        {"series = E,E\n", "line 1: series 'E,E' is no set"},
        {"series = ,\n", "line 1: series ',' is no set"},
        {"series = I\nr0 = -1\n", "line 2: r0=-1 is refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InterventionMode scheme = NoIntervention;
        std::string error;
        EXPECT_FALSE(apply_scenario_text(c.text, &scheme, &error, nullptr, series_shown));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // In the last case a valid series line comes before the faulty r0, yet the set stays
        // unchanged.
        EXPECT_EQ(shown(), std::vector<bool>(kSeriesCount, true));
        EXPECT_EQ(model_parameters.r0, kDefaultParameters.r0);
    }
}

}  // namespace
