// The schemes by name and the one list of the settings each scheme uses,
// which the sliders, the fit, the parameter plot and the legends all read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/scheme.h"

namespace {

// Copies the views into strings so that whole lists compare with EXPECT_EQ.
std::vector<std::string> strings(const std::vector<std::string_view>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

TEST(Scheme, EachSchemeUsesTheMainSettingsAndItsOwn) {
    const std::vector<std::string> main = {"r0", "latent", "infectious", "tmax", "E", "I", "R"};
    std::vector<std::string> one_time = main;
    // The slot is the outer loop, so the expected order after the main settings is redct1, start1,
    // stop1, redct2 and so on.
    for (const char* slot : {"1", "2", "3", "4", "5"})
        for (const char* name : {"redct", "start", "stop"}) one_time.push_back(name + std::string(slot));
    std::vector<std::string> intermittent = main;
    intermittent.insert(intermittent.end(), {"reduction", "on", "off"});

    EXPECT_EQ(strings(settings_of_scheme(NoIntervention)), main);
    EXPECT_EQ(strings(settings_of_scheme(OneTime)), one_time);
    EXPECT_EQ(strings(settings_of_scheme(Intermittent)), intermittent);
    // The axis range names belong to no scheme.
    for (InterventionMode scheme : {NoIntervention, OneTime, Intermittent})
        for (const char* range : {"xmin", "xmax", "ymin", "ymax"}) EXPECT_FALSE(scheme_uses_setting(range, scheme));
}

TEST(Scheme, NamesReadBackAndTheTitlePageRunsWithoutIntervention) {
    for (InterventionMode scheme : {NoIntervention, OneTime, Intermittent}) {
        // Starts from a value no parse yields, so a passing check shows scheme_named wrote it.
        InterventionMode read = ShowTitle;
        ASSERT_TRUE(scheme_named(scheme_name(scheme), &read));
        EXPECT_EQ(read, scheme);
        EXPECT_EQ(scheme_of(scheme), scheme);
    }
    EXPECT_EQ(scheme_name(OneTime), "one-time");
    EXPECT_EQ(scheme_of(ShowTitle), NoIntervention);
    InterventionMode read = OneTime;
    // Matching is exact: case, leading spaces and the hyphen all count, and a failed parse leaves
    // read as it was.
    for (const char* text : {"None", "onetime", "", " none"}) EXPECT_FALSE(scheme_named(text, &read)) << text;
    EXPECT_EQ(read, OneTime);
}

}  // namespace
