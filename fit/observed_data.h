// Observed data: counts reported for some days of an outbreak, read from a
// small text file to lay beside the model's run and to fit its settings to:
//   # comments
//   # population = 25000        (optional: counts from a town of that size)
//   day, daily, I
//   0, 3, 10
//   7, 12.5,                    (an empty cell: that series was not observed)
// Cells are separated by commas, semicolons, tabs or blanks, as the header
// row is; names in any case; '.' is the decimal point whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The series an observation can be of, numbered as the result table's
// columns: S, E, I, R, then the daily new infections.
constexpr int kObservedSeriesCount = 5;
constexpr int kObservedDaily = 4;

// Every value is in persons per 100,000, as the model's.
struct ObservedSeries {
    bool present = false;        // named in the header and observed on some day
    std::vector<double> values;  // one per day; NaN where the cell is empty
};

struct ObservedData {
    std::string path;          // as opened; empty for data read from a text
    std::vector<double> days;  // ascending, no two alike
    ObservedSeries series[kObservedSeriesCount];
    double population = 0;  // of the file's `# population` line; 0 when none
};

// A file larger than this is not observed data of a single outbreak.
constexpr long kLargestObservedFile = 4 << 20;

// The series' names as the header row gives them, by column number.
std::string_view observed_series_name(int series);

// Reads observed data. All or nothing: on a fault *data is left as it was and
// *error says which line and what is wrong ("line 4: ...").
bool read_observed_text(std::string_view text, ObservedData* data, std::string* error);
// The same for a file; the message names the file first.
bool read_observed_file(const std::string& path, ObservedData* data, std::string* error);

// The number of observations, empty cells left out.
int observation_count(const ObservedData& data);
