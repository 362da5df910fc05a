// What a sweep runs: the settings it starts from, the scheme, the settings
// held fixed, the ranges of the settings swept, and how the work is spread.
// quorvane-run reads it from its command line; the window's parameter plot
// fills it from its dialog. Both start it from the program's settings; the
// engine itself never looks at them.
#pragma once

#include <string>
#include <vector>

#include "settings/settings_by_name.h"
#include "model/parameters.h"

// NAME=FROM:TO:STEP, with the texts kept for the decimals they show.
struct SweepRange {
    std::string name;
    std::string from_text, to_text, step_text;
    double from, to, step;
    long long count;  // values from FROM, STEP apart, up to the last not beyond TO
};

struct NamedText {
    std::string name;
    std::string text;
};

struct SweepJob {
    Settings start{kDefaultParameters, kDefaultChartScale};  // what every scenario starts from
    InterventionMode scheme = NoIntervention;
    std::vector<NamedText> values;   // applied over start
    std::vector<SweepRange> ranges;  // the first outermost
    int workers = 0;                 // 0: one per core
    long long shard = 1, shards = 1;
    long long scenarios = 1;  // the whole grid's
};

constexpr long long kMaxScenarios = 1000000000;

// The values as the settings take them.
std::vector<NamedSetting> named_settings(const std::vector<NamedText>& values);
