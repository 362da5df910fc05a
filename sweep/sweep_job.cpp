/*
 * Turns the job's name and text pairs into NamedSetting values, one per pair, in the same order.
 */
#include "sweep/sweep_job.h"

std::vector<NamedSetting> named_settings(const std::vector<NamedText>& values) {
    std::vector<NamedSetting> settings;
    for (const NamedText& value : values) settings.push_back({value.name, value.text});
    return settings;
}
