// Which folder of the tree may include which: the program's layers point one
// way, and the layers below the windows never reach the Win32 subset or Qt,
// not even through the headers they include.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every include in the tree under root that breaks the table, one line each
// ("settings/x.h: includes chart/chart.h"); empty when the tree keeps to it.
std::vector<std::string> layering_faults(const std::filesystem::path& root);
