// What a compared run's legend row says: what differs between it and the
// current run, in at most 18 characters ("Prev: R_0 2.50", "Prev: no
// interv."). The scheme first, when it differs; else the first setting, in
// dialog order, that differs and counts for the scheme; else only the
// fallback (the runs differ in nothing the chart draws from).
#pragma once

#include <string>

#include "model/parameters.h"

std::string comparison_label(const char* prefix, const ModelParameters& compared, const ModelParameters& current,
                             const char* fallback);
