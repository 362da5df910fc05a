/*
 * Turns the text of an observed-data file into an ObservedData, line by line. A line starting with
 * '#' may give the population; the first other non-empty line is the header, which fixes the
 * separator and the series of each column; every later line is one day's row. Everything is
 * gathered in a local Reading, so a fault anywhere leaves the caller's data as it was. The result
 * is moved out only after the rows are sorted by day, repeated days are refused and the counts are
 * scaled.
 */
#include "fit/observed_data.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>

#include "model/parameters.h"
#include "model/replace_file.h"
#include "model/shortest_text.h"
#include "settings/text_lines.h"

namespace {

// Indexed by series number, so the header names and observed_series_name follow the result table's
// column order.
constexpr std::string_view kSeriesNames[kObservedSeriesCount] = {"S", "E", "I", "R", "daily"};
// Marks the day column in Reading::columns; the series use 0 to kObservedSeriesCount-1, and
// read_header uses -2 for an unknown name.
constexpr int kDayColumn = -1;

// The cells of one line: split at the separator, or at runs of blanks when
// the separator is a blank.
std::vector<std::string_view> cells_of(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    // With blanks as separator, a run of blanks counts as one separator and leading or trailing
    // blanks make no cell, so an empty cell cannot be written.
    if (separator == ' ') {
        for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
            const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
            cells.push_back(line.substr(at, end - at));
            at = line.find_first_not_of(kBlanks, end);
        }
        return cells;
    }
    // Otherwise every separator ends a cell, so "7, 12.5," gives three trimmed cells, the last one
    // empty.
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find(separator, at);
        cells.push_back(trimmed(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
        if (end == std::string_view::npos) return cells;
        at = end + 1;
    }
}

// Comma, semicolon and tab are tried in that order, so a header holding both commas and semicolons
// splits at commas; with none of them, blanks separate.
char separator_of(std::string_view header) {
    for (char separator : {',', ';', '\t'})
        if (header.find(separator) != std::string_view::npos) return separator;
    return ' ';
}

struct Reading {
    ObservedData data;
    // Stays 0 until the header is read; read_observed_text relies on that to send the first
    // non-comment line to read_header.
    char separator = 0;
    std::vector<int> columns;    // the series of each column, kDayColumn for day
    std::vector<int> day_lines;  // the line of each day, to name a repeated one
};

// Only "# population = N" is taken, with the name in any case; any other comment line is passed
// over with true. A second population line is refused, which works because an accepted population
// is at least 1 and so never 0.
bool read_population(std::string_view comment, int number, Reading* reading, std::string* error) {
    comment = trimmed(comment.substr(1));
    const std::size_t equals = comment.find('=');
    if (equals == std::string_view::npos || !same_name(trimmed(comment.substr(0, equals)), "population")) return true;
    const std::string_view value = trimmed(comment.substr(equals + 1));
    double population = 0;
    if (reading->data.population != 0) {
        *error = at_line(number, "the population is given twice");
        return false;
    }
    if (!read_one_number(value, &population) || !(population >= 1)) {
        *error = at_line(number, "population '" + std::string(value) + "' is no number of persons of at least 1");
        return false;
    }
    reading->data.population = population;
    return true;
}

bool read_header(std::string_view line, int number, Reading* reading, std::string* error) {
    reading->separator = separator_of(line);
    bool has_day = false, has_series = false;
    for (std::string_view cell : cells_of(line, reading->separator)) {
        int column = -2;
        if (same_name(cell, "day")) column = kDayColumn;
        for (int s = 0; s < kObservedSeriesCount; ++s)
            if (same_name(cell, kSeriesNames[s])) column = s;
        if (column == -2) {
            *error = at_line(number, "column '" + std::string(cell) + "' is none of day, daily, S, E, I, R");
            return false;
        }
        if (std::find(reading->columns.begin(), reading->columns.end(), column) != reading->columns.end()) {
            *error = at_line(number, "column '" + std::string(cell) + "' is named twice");
            return false;
        }
        reading->columns.push_back(column);
        has_day = has_day || column == kDayColumn;
        has_series = has_series || column != kDayColumn;
    }
    if (!has_day || !has_series) {
        *error = at_line(number, "the header row must name a day column and at least one of daily, S, E, I, R");
        return false;
    }
    // Only the series the header names get values, one per row, in read_row.
    for (int column : reading->columns)
        if (column != kDayColumn) reading->data.series[column].present = true;
    return true;
}

bool read_row(std::string_view line, int number, Reading* reading, std::string* error) {
    const std::vector<std::string_view> cells = cells_of(line, reading->separator);
    // A spreadsheet may leave out a row's empty cells at its end; blanks
    // cannot mark an empty cell at all, so there every cell must be there.
    const std::size_t columns = reading->columns.size();
    if (cells.size() > columns || (reading->separator == ' ' && cells.size() < columns)) {
        *error =
            at_line(number, std::to_string(cells.size()) + " cells where the header names " + std::to_string(columns));
        return false;
    }
    ObservedData& data = reading->data;
    // Each named series first gets a NaN for this row, so a cell that is empty or left out stays
    // NaN and every series keeps one value per day.
    for (int s = 0; s < kObservedSeriesCount; ++s)
        if (data.series[s].present) data.series[s].values.push_back(std::numeric_limits<double>::quiet_NaN());
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string_view cell = c < cells.size() ? cells[c] : std::string_view();
        const int column = reading->columns[c];
        const std::string name = column == kDayColumn ? "day" : std::string(kSeriesNames[column]);
        if (cell.empty() && column != kDayColumn) continue;
        double value = 0;
        if (cell.empty()) {
            *error = at_line(number, "the day is missing");
            return false;
        }
        if (!read_one_number(cell, &value)) {
            // A comma inside a number hints at a decimal comma, as in "12,5" in a file separated
            // by semicolons.
            const bool comma = cell.find(',') != std::string_view::npos;
            *error = at_line(number, name + " '" + std::string(cell) + "' is no number" +
                                         (comma ? " (the decimal point is '.')" : ""));
            return false;
        }
        if (value < 0) {
            *error = at_line(number, name + " " + std::string(cell) + " is negative");
            return false;
        }
        if (column == kDayColumn) data.days.push_back(value);
        else data.series[column].values.back() = value;
    }
    // Kept in step with days, so order_days can name the lines of a repeated day.
    reading->day_lines.push_back(number);
    return true;
}

// Days in ascending order, each once; the values follow their days.
bool order_days(Reading* reading, std::string* error) {
    ObservedData& data = reading->data;
    // Sorts indices rather than the days, so that one order can then be applied to the days and to
    // each series' values.
    std::vector<std::size_t> order(data.days.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return data.days[a] < data.days[b]; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        if (data.days[order[k]] != data.days[order[k - 1]]) continue;
        const std::size_t later = std::max(order[k], order[k - 1]);
        const std::size_t earlier = std::min(order[k], order[k - 1]);
        *error = at_line(reading->day_lines[later], "day " + shortest_text(data.days[later]) +
                                                        " was given before, on line " +
                                                        std::to_string(reading->day_lines[earlier]));
        return false;
    }
    auto reorder = [&](std::vector<double>& values) {
        std::vector<double> sorted;
        for (std::size_t k : order) sorted.push_back(values[k]);
        values.swap(sorted);
    };
    reorder(data.days);
    for (ObservedSeries& series : data.series)
        if (series.present) reorder(series.values);
    return true;
}

// Counts from a town of N people, as per 100,000; a series observed on no
// day is left out.
void finish(ObservedData* data) {
    // Without a population line the counts are taken as already per kPopulationScale persons and
    // the scale is 1. The product is formed in long double before it is rounded back to double.
    const long double scale = data->population > 0 ? kPopulationScale / static_cast<long double>(data->population) : 1;
    for (ObservedSeries& series : data->series) {
        if (!series.present) continue;
        bool observed = false;
        for (double& value : series.values) {
            if (std::isnan(value)) continue;
            observed = true;
            value = static_cast<double>(value * scale);
        }
        // A series that the header names but that is empty in every row is reset to absent, so its
        // column no longer counts as observed.
        if (!observed) series = ObservedSeries();
    }
}

// Only a regular file is read: a FIFO or a device would keep the program
// waiting for data that never comes.
bool read_file(const std::string& path, std::string* text, std::string* reason) {
    if (read_regular_file(path, kLargestObservedFile, text, reason)) return true;
    // Only this reason is reworded to give the limit; any other reason passes unchanged.
    if (*reason == "it is too large") *reason = "it is too large for observed data (over 4 MiB)";
    return false;
}

}  // namespace

std::string_view observed_series_name(int series) { return kSeriesNames[series]; }

bool read_observed_text(std::string_view text, ObservedData* data, std::string* error) {
    Reading reading;
    const bool read = for_each_line(text, [&](int number, std::string_view line) {
        // Only a line whose very first character is '#' can give the population; a '#' later in a
        // line starts a trailing comment, which is cut off next.
        if (!line.empty() && line.front() == '#') return read_population(line, number, &reading, error);
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) return true;
        return reading.separator == 0 ? read_header(line, number, &reading, error)
                                      : read_row(line, number, &reading, error);
    });
    // A false from any line's reader makes the whole read fail, with its message already in
    // *error.
    if (!read) return false;
    if (reading.separator == 0) {
        *error = "no header row naming a day column and the observed series";
        return false;
    }
    if (reading.data.days.empty()) {
        *error = "no observations below the header row";
        return false;
    }
    if (!order_days(&reading, error)) return false;
    finish(&reading.data);
    // finish runs first so that series with no value on any day are dropped; a count of zero then
    // means the rows held days only.
    if (observation_count(reading.data) == 0) {
        *error = "no observed value below the header row, only days";
        return false;
    }
    *data = std::move(reading.data);
    return true;
}

bool read_observed_file(const std::string& path, ObservedData* data, std::string* error) {
    std::string text, reason;
    if (!read_file(path, &text, &reason)) {
        *error = path + ": " + reason;
        return false;
    }
    if (!read_observed_text(text, data, error)) {
        *error = path + ", " + *error;
        return false;
    }
    // Set after the move, which brought the empty path of text-read data.
    data->path = path;
    return true;
}

int observation_count(const ObservedData& data) {
    int count = 0;
    for (const ObservedSeries& series : data.series)
        for (double value : series.values) count += !std::isnan(value);
    return count;
}
