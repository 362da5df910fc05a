// Settings given by name land where typing the same texts into the real
// dialogs and pressing OK puts them, and a refusal changes nothing.
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "dialogs/dialogs.h"
#include "settings/scenario_file.h"
#include "settings/settings_by_name.h"

namespace {

// Unlike same_settings in the scenario file tests, this compares the mode too.
bool same_bits(const Settings& a, const Settings& b) {
    return std::memcmp(&a.parameters, &b.parameters, sizeof a.parameters) == 0 &&
           std::memcmp(&a.scale, &b.scale, sizeof a.scale) == 0;
}

struct NamedCase {
    const char* what;
    // Runs after the reset to defaults, to give the dialogs a different starting state.
    std::function<void()> start;  // settings before the dialogs open
    std::vector<NamedSetting> values;
};

// Start that keeps the defaults.
void from_defaults() {}

TEST_F(DialogTest, NamedSettingsEqualTypingIntoTheDialogs) {
    // Here "12.5abc" is taken, with the text after the number ignored, and a repeated name is
    // allowed, with the last text winning; a scenario file refuses both.
    const NamedCase cases[] = {
        {"main, S(0) derived and T_max to steps",
         from_defaults,
         {{"r0", "3"}, {"latent", "3.5"}, {"tmax", "200.9"}, {"E", "10"}, {"I", "20"}, {"R", "99990"}}},
        {"E above the population", from_defaults, {{"E", "150000"}}},
        {"reversed windows put in order",
         from_defaults,
         {{"start1", "30"}, {"stop1", "20"}, {"start2", "25"}, {"stop2", "28"}, {"redct3", "0.25"}}},
        {"intermittent fits slot 1 after the one-time order",
         from_defaults,
         {{"reduction", "0.5"}, {"on", "100"}, {"off", "200"}, {"start1", "70"}, {"stop1", "70"}}},
        {"shorter run, then slot 1 fitted to it",
         from_defaults,
         {{"tmax", "50"}, {"start1", "250"}, {"stop1", "300"}, {"on", "10"}}},
        {"axes as typed, text after the number ignored",
         from_defaults,
         {{"xmin", "300"}, {"xmax", "1e3"}, {"ymax", "12.5abc"}}},
        {"fields not named come back rounded",
         [] {
             // These fields are not named, yet confirming the dialogs rounds them, and the named
             // path must round them the same way.
             model_parameters.latent_period = 2.346;
             model_parameters.one_time[2].redct = 0.8126;
             chart_scale.xmax = 123456;
         },
         {{"r0", "2"}, {"redct1", "0.5"}, {"ymin", "1"}}},
        {"the last text of a name counts", from_defaults, {{"r0", "4"}, {"r0", "1.5"}}},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.what);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        c.start();
        const Settings before = current_settings();
        // Drives the real dialogs with the same texts, to get the reference result.
        ASSERT_TRUE(type_into_dialogs(c.values));
        const Settings typed = current_settings();

        // Rewinds to the state before typing, so the named path starts from the same point.
        store_settings(before);
        std::string error;
        ASSERT_TRUE(apply_named_settings(c.values, &error)) << error;
        EXPECT_TRUE(same_bits(current_settings(), typed));
        // Every case must change something, so the equality above cannot hold just because nothing
        // moved.
        EXPECT_FALSE(same_bits(current_settings(), before));
    }
}

TEST_F(DialogTest, RefusedOrUnknownNamesChangeNothingAndNameTheCulprit) {
    const struct {
        std::vector<NamedSetting> values;
        const char* message;
    } cases[] = {
        {{{"r0", "3"}, {"E", "-1"}}, "E=-1 is refused: must not be negative"},
        {{{"latent", "4"}, {"tmax", "abc"}}, "tmax=abc is refused: not a number"},
        {{{"latent", "0"}}, "latent=0 is refused: must be above 0"},
        {{{"r0", "-1"}}, "r0=-1 is refused: must be at least 0"},
        {{{"on", "1e400"}}, "on=1e400 is refused: not a finite number"},
        {{{"start1", "5"}, {"reduction", "0.1"}, {"xmax", " "}}, "xmax=  is refused: not a number"},
        {{{"r0", "2"}, {"beta", "1"}},
         "unknown setting 'beta'; the settings are: r0 latent infectious tmax E I R redct1 start1 stop1 redct2 "
         "start2 stop2 redct3 start3 stop3 redct4 start4 stop4 redct5 start5 stop5 reduction on off xmin xmax "
         "ymin ymax"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        const Settings before = current_settings();
        std::string error;
        EXPECT_FALSE(apply_named_settings(c.values, &error));
        // Messages from apply_named_settings have no line prefix; the scenario reader adds "line
        // N: " to them.
        EXPECT_EQ(error, c.message);
        // Valid values listed before the refused one, such as r0 = 3, are not applied either.
        EXPECT_TRUE(same_bits(current_settings(), before));
    }
}

// A reduction is a share of the contacts: above 1 the contact rate turns
// negative and S grows past the population, so it is refused in both
// dialogs; 1 and a negative share (more contact) are taken.
TEST_F(DialogTest, ReductionsAboveOneAreRefusedWithTheReason) {
    const struct {
        std::vector<NamedSetting> values;
        const char* message;  // null: taken
    } cases[] = {
        {{{"redct1", "80"}}, "redct1=80 is refused: must be 1 or less"},
        {{{"redct5", "1.0001"}}, "redct5=1.0001 is refused: must be 1 or less"},
        {{{"reduction", "1.5"}}, "reduction=1.5 is refused: must be 1 or less"},
        {{{"redct3", "1"}, {"reduction", "1"}}, nullptr},
        {{{"redct2", "-0.5"}, {"reduction", "-2"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.front().name);
        // Only the parameters are reset, since reductions do not touch the chart scale.
        model_parameters = kDefaultParameters;
        const Settings before = current_settings();
        std::string error;
        // The call succeeds exactly for the cases that have no message.
        EXPECT_EQ(apply_named_settings(c.values, &error), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(error, c.message);
            EXPECT_TRUE(same_bits(current_settings(), before));
        }
    }
    InterventionMode scheme = NoIntervention;
    std::string error;
    model_parameters = kDefaultParameters;
    EXPECT_FALSE(apply_scenario_text("scheme = one-time\nredct1 = 80\nstart1 = 10\n", &scheme, &error));
    EXPECT_EQ(error, "line 2: redct1=80 is refused: must be 1 or less");
    // The refused redct1 keeps slot 1's default.
    EXPECT_EQ(model_parameters.one_time[0].redct, kDefaultParameters.one_time[0].redct);
}

TEST_F(DialogTest, EveryNamedSettingHasItsCurrentValue) {
    // tmax is read back from step_count, so 401 steps gives the 100.25 expected below.
    model_parameters.step_count = 401;
    // one_time[4] is slot 5, read back as stop5.
    model_parameters.one_time[4].t_stp = 99.5;
    chart_scale.ymax = 2500;
    // r0, E and on are not set above, so their expected values are the defaults.
    const std::map<std::string, double> expected = {{"r0", 2.5},     {"tmax", 100.25}, {"E", 1},
                                                    {"stop5", 99.5}, {"on", 350},      {"ymax", 2500}};
    for (std::string_view name : setting_names()) {
        // -1 starts the value off, so each name must actually be written by setting_value.
        double value = -1;
        ASSERT_TRUE(setting_value(name, &value)) << name;
        auto known = expected.find(std::string(name));
        if (known != expected.end()) {
            EXPECT_EQ(value, known->second) << name;
        }
    }
    // The two counts must be equal, so neither list leaves out a name.
    EXPECT_EQ(setting_names().size(), typed_name_count());
    double value = 0;
    // S is derived from the other values and has no name of its own.
    EXPECT_FALSE(setting_value("S", &value));
}

}  // namespace
