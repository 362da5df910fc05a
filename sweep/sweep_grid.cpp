#include "sweep/sweep_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "settings/field_text.h"

namespace {

constexpr int kMaxDecimals = 17;

// Digits after the decimal point of a plain decimal text; -1 for exponent form.
int decimals_of(const std::string& text) {
    if (text.find_first_of("eE") != std::string::npos) return -1;
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

RangeFault count_range(SweepRange* range) {
    const long double span = static_cast<long double>(range->to) - range->from;
    if (range->step == 0 || (span != 0 && (span > 0) != (range->step > 0))) return RangeFault::Step;
    // The last value not beyond TO; a quotient just short of a whole number
    // is the rounding of decimal texts (0.1:0.5:0.1 ends at 0.5).
    const long double quotient = span / range->step;
    const long double steps = std::floor(quotient + 1e-9L + 1e-12L * quotient);
    if (!(steps < kMaxScenarios)) return RangeFault::TooMany;
    range->count = static_cast<long long>(steps) + 1;
    return RangeFault::None;
}

std::string range_value_text(const SweepRange& range, long long i) {
    const long double value = static_cast<long double>(range.from) + static_cast<long double>(i) * range.step;
    const int from_decimals = decimals_of(range.from_text);
    const int step_decimals = decimals_of(range.step_text);
    char text[64];
    if (from_decimals >= 0 && step_decimals >= 0 && std::max(from_decimals, step_decimals) <= kMaxDecimals) {
        std::snprintf(text, sizeof text, "%.*Lf", std::max(from_decimals, step_decimals), value);
        return text;
    }
    auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value));
    return std::string(text, result.ptr);
}

// What is no finite number reads as 0.
double typed_number(const std::string& text) {
    double value = 0;
    parse_field(text.c_str(), &value);
    return value;
}

void scenario_indices(const std::vector<SweepRange>& ranges, long long index, long long* indices) {
    for (std::size_t r = ranges.size(); r-- > 0;) {
        indices[r] = index % ranges[r].count;
        index /= ranges[r].count;
    }
}

void shard_slice(long long total, long long k, long long n, long long* begin, long long* end) {
    // total and n are at most 10^9, so the products stay within 64 bits.
    *begin = total * (k - 1) / n;
    *end = total * k / n;
}
