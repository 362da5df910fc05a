// The scenarios of a sweep: the Cartesian product of its ranges, first range
// outermost, and the text each swept value is typed as.
#pragma once

#include <string>
#include <vector>

#include "sweep/sweep_job.h"

enum class RangeFault { None, Step, TooMany };

// Counts the values of a range whose from, to and step are read: None and
// range->count set; Step for a step of 0 or one leading away from TO;
// TooMany beyond kMaxScenarios values.
RangeFault count_range(SweepRange* range);

// The text of value i of a range: FROM + i STEP written with as many decimals
// as FROM and STEP show (0.1:0.5:0.1 gives 0.3, not 0.30000000000000004),
// or, for texts in exponent form, the shortest text of the double.
std::string range_value_text(const SweepRange& range, long long i);

// A swept value's text read as a dialog reads a field: the number the
// scenario was run with, which its row shows.
double typed_number(const std::string& text);

// The value of each range in scenario `index` of the grid.
void scenario_indices(const std::vector<SweepRange>& ranges, long long index, long long* indices);

// Scenarios [begin, end) of shard k of n over a grid of `total`.
void shard_slice(long long total, long long k, long long n, long long* begin, long long* end);
