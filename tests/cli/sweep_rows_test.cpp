// The sweep engine's rows as numbers: the parameter plot takes them as the
// engine made them, and they are the very doubles its CSV shows, so the plot
// holds what the CSV reads back to; the progress it reports counts the
// shard's scenarios up to its total.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "chart/parameter_plot.h"
#include "sweep/sweep.h"
#include "sweep/sweep_grid.h"
#include "sweep/sweep_plot.h"

namespace {

SweepRange range_of(const char* name, const char* from, const char* to, const char* step) {
    SweepRange range{name, from, to, step, std::stod(from), std::stod(to), std::stod(step), 0};
    count_range(&range);
    return range;
}

struct RowsCase {
    const char* what;
    InterventionMode scheme;
    std::vector<NamedText> values;
    std::vector<SweepRange> ranges;
};

const RowsCase kCases[] = {
    {"one range", NoIntervention, {}, {range_of("r0", "1", "4", "0.25")}},
    {"decimals the doubles do not show exactly",
     NoIntervention,
     {{"tmax", "200"}},
     {range_of("infectious", "0.1", "3.3", "0.1")}},
    {"exponent form", NoIntervention, {}, {range_of("E", "1e-3", "5e-3", "1e-3")}},
    {"a heat map",
     OneTime,
     {{"stop1", "80"}},
     {range_of("start1", "0", "40", "10"), range_of("redct1", "0.2", "0.8", "0.3")}},
    {"intermittent",
     Intermittent,
     {{"r0", "3"}},
     {range_of("on", "50", "400", "50"), range_of("off", "1", "31", "10")}},
    {"rows that are not finite", NoIntervention, {}, {range_of("r0", "60", "100", "5")}},
};

SweepJob job_of(const RowsCase& c, int workers) {
    SweepJob job;
    job.scheme = c.scheme;
    job.values = c.values;
    job.ranges = c.ranges;
    for (const SweepRange& range : c.ranges) job.scenarios *= range.count;
    job.workers = workers;
    return job;
}

// Every number of the CSV's rows, read back as a reader of the file would.
std::vector<std::vector<double>> csv_rows(const std::string& csv) {
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) {
        std::vector<double> row;
        for (const char *at = line.data(), *end = at + line.size(); at < end;) {
            double value = 0;
            const auto read = std::from_chars(at, end, value);
            EXPECT_EQ(read.ec, std::errc()) << line;
            row.push_back(value);
            at = read.ptr + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

// The same double, bit for bit; any NaN for a NaN, which the CSV writes
// without its payload.
bool same_number(double shown, double read) {
    if (std::isnan(shown) || std::isnan(read)) return std::isnan(shown) && std::isnan(read);
    return std::memcmp(&shown, &read, sizeof shown) == 0;
}

TEST(SweepRows, ThePlotHoldsTheNumbersTheCsvReadsBackTo) {
    for (const RowsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        for (int workers : {1, 3}) {
            const SweepJob job = job_of(c, workers);
            std::string csv, error;
            ASSERT_TRUE(check_sweep(job, &error)) << error;
            SweepRows rows;
            SweepReport report;
            ASSERT_TRUE(sweep_csv(job, SweepStop{}, &csv, &rows, &report, &error)) << error;
            ParameterPlot plot;
            ASSERT_TRUE(plot_of_sweep(job, rows, {kPeakI}, &plot, &error)) << error;
            const std::vector<std::vector<double>> read = csv_rows(csv);
            ASSERT_EQ(read.size(), static_cast<std::size_t>(job.scenarios));
            const std::size_t swept = job.ranges.size();
            for (std::size_t k = 0; k < read.size(); ++k) {
                ASSERT_EQ(read[k].size(), swept + kPlotOutcomes) << k;
                // The first range outermost.
                const std::size_t last_count = static_cast<std::size_t>(job.ranges.back().count);
                const std::size_t index[2] = {swept == 1 ? k : k / last_count, k % last_count};
                for (std::size_t r = 0; r < swept; ++r)
                    EXPECT_TRUE(same_number(plot.swept[r].values[index[r]], read[k][r]))
                        << "row " << k << " range " << r;
                for (int o = 0; o < kPlotOutcomes; ++o)
                    EXPECT_TRUE(same_number(plot.outcomes[o][k], read[k][swept + o]))
                        << "row " << k << " " << plot_outcome_styles[o].name << ": " << plot.outcomes[o][k]
                        << " against " << read[k][swept + o];
            }
        }
    }
    // The last case does hold rows that are not finite.
    const SweepJob diverging = job_of(kCases[std::size(kCases) - 1], 2);
    std::string csv, error;
    SweepRows rows;
    SweepReport report;
    ASSERT_TRUE(sweep_csv(diverging, SweepStop{}, &csv, &rows, &report, &error)) << error;
    EXPECT_GT(report.non_finite, 0);
    EXPECT_NE(csv.find("nan"), std::string::npos);
}

struct ProgressSeen {
    std::vector<long long> done;
    std::vector<long long> totals;
    std::vector<double> seconds;
};

void record_progress(void* context, long long done, long long total, double seconds) {
    ProgressSeen& seen = *static_cast<ProgressSeen*>(context);
    seen.done.push_back(done);
    seen.totals.push_back(total);
    seen.seconds.push_back(seconds);
}

// Each written chunk is told: done grows to the shard's own count, which is
// the total every call names, and the time never runs back.
TEST(SweepRows, ProgressCountsTheShardsScenariosUpToItsTotal) {
    const struct {
        long long shard, shards;
        long long total;  // scenarios of the shard: 1001 cut in three
    } kShards[] = {{1, 1, 1001}, {1, 3, 333}, {2, 3, 334}, {3, 3, 334}};
    for (const auto& s : kShards) {
        SCOPED_TRACE(std::to_string(s.shard) + "/" + std::to_string(s.shards));
        SweepJob job;
        job.values = {{"tmax", "20"}};
        job.ranges = {range_of("r0", "1", "2", "0.001")};
        job.scenarios = job.ranges[0].count;
        job.shard = s.shard;
        job.shards = s.shards;
        job.workers = 2;
        ProgressSeen seen;
        SweepReport report;
        report.progress = {record_progress, &seen};
        std::string csv, error;
        SweepRows rows;
        ASSERT_TRUE(sweep_csv(job, SweepStop{}, &csv, &rows, &report, &error)) << error;
        ASSERT_FALSE(seen.done.empty());
        EXPECT_EQ(seen.done.back(), s.total);
        EXPECT_EQ(rows.outcomes[kPeakI].size(), static_cast<std::size_t>(s.total));
        for (std::size_t i = 0; i < seen.done.size(); ++i) {
            EXPECT_EQ(seen.totals[i], s.total);
            if (i == 0) continue;
            EXPECT_GT(seen.done[i], seen.done[i - 1]);
            EXPECT_GE(seen.seconds[i], seen.seconds[i - 1]);
        }
    }
}

}  // namespace
