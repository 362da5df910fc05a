// temp.dat of whole runs: the known lines of the default runs, and the fast
// writer against plain fprintf on the same runs.
#include <cfloat>
#include <cstdio>
#include <ostream>
#include <string>

#include "model/run.h"
#include "model_fixture.h"

namespace {

struct ReferenceCase {
    InterventionMode mode;
    const char* file;
};

// PrintTo lets gtest name each case by its reference file instead of dumping its bytes.
void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.file; }

class ReferenceRunTest : public ModelTest, public testing::WithParamInterface<ReferenceCase> {};

// Header lines of a reference file are lines 1 to 3 in order; a data line
// belongs at the row number it starts with.
TEST_P(ReferenceRunTest, DefaultRunHasEveryReferenceLine) {
    const ReferenceCase& c = GetParam();
    ASSERT_EQ(run_simulation(c.mode), 0);
    const auto lines = read_lines("temp.dat");
    // 804 lines are the 3 header lines plus rows 0 to 800 of the default 800-step run.
    ASSERT_EQ(lines.size(), 804u);

    const auto reference = read_lines(std::string(QUORVANE_MODEL_REFERENCE_DIR) + "/" + c.file);
    ASSERT_FALSE(reference.empty());
    std::size_t header = 0;
    for (const std::string& expected : reference) {
        // A header line goes to the next of indexes 0 to 2. A data line goes to 3 plus its leading
        // row number, which stoul reads past the padding spaces; for example "    0 ..." maps to
        // index 3. So a reference file may list only some rows.
        const std::size_t index = expected[0] == '%' ? header++ : 3 + std::stoul(expected);
        // The bound is checked before lines[index] is read, since a bad row number would otherwise
        // read past the vector.
        ASSERT_LT(index, lines.size());
        EXPECT_EQ(lines[index], expected) << "line " << index + 1;
    }
    EXPECT_EQ(header, 3u);
}

// A second run must truncate and rewrite temp.dat; leftover bytes or state from the first run
// would change the file.
TEST_P(ReferenceRunTest, SecondRunWritesTheSameFile) {
    ASSERT_EQ(run_simulation(GetParam().mode), 0);
    const std::string first = read_file("temp.dat");
    ASSERT_EQ(run_simulation(GetParam().mode), 0);
    EXPECT_EQ(read_file("temp.dat"), first);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ReferenceRunTest,
                         testing::Values(ReferenceCase{NoIntervention, "no_intervention.txt"},
                                         ReferenceCase{OneTime, "one_time.txt"},
                                         ReferenceCase{Intermittent, "intermittent.txt"}));

// Settings that give the formatter more than two-decimal numbers to write:
// negative values, wide fields, inf and nan.
struct PrintfCase {
    const char* name;
    InterventionMode mode;
    void (*change)(ModelParameters&);
};

void PrintTo(const PrintfCase& c, std::ostream* out) { *out << c.name; }

class PrintfEquivalenceTest : public ModelTest, public testing::WithParamInterface<PrintfCase> {};

TEST_P(PrintfEquivalenceTest, FileEqualsPlainFprintfOfTheSameRun) {
    const PrintfCase& c = GetParam();
    // The fixture restores model_parameters afterwards, so the change affects only this case.
    c.change(model_parameters);
    ASSERT_EQ(run_simulation(c.mode), 0);
    const std::string fast = read_file("temp.dat");
    // The plain fprintf writer makes the same run again, and the two files are compared byte for
    // byte.
    write_with_fprintf("printf.dat", c.mode);
    EXPECT_EQ(fast, read_file("printf.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrintfEquivalenceTest,
    testing::Values(PrintfCase{"defaults", NoIntervention, [](ModelParameters&) {}},
                    PrintfCase{"one_time_defaults", OneTime, [](ModelParameters&) {}},
                    PrintfCase{"intermittent_defaults", Intermittent, [](ModelParameters&) {}},
                    PrintfCase{"longest_run", Intermittent, [](ModelParameters& p) { p.step_count = kMaxSteps; }},
                    PrintfCase{"negative_beta", OneTime,
                               [](ModelParameters& p) {
                                   p.one_time[0] = {3.5, 0, 1e9};
                                   p.initial_state = {-5e7, 12345.678, 1e-3, 1e12};
                               }},
                    PrintfCase{"huge_values", Intermittent,
                               [](ModelParameters& p) {
                                   // Such magnitudes overflow during the run into inf and NaN,
                                   // which the formatter must spell as printf does.
                                   p.r0 = 1e300;
                                   p.intermittent = {-1e305, -1e300, 1e308};
                                   p.initial_state = {1e300, 1e10, 0, -1e300};
                               }},
                    PrintfCase{"widest_header", OneTime,
                               [](ModelParameters& p) {
                                   // -DBL_MAX is the widest value "%f" can print. Three steps keep
                                   // the data part of the file short.
                                   p.r0 = p.latent_period = p.infectious_period = -DBL_MAX;
                                   for (OneTimeIntervention& w : p.one_time) w = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
                                   p.step_count = 3;
                               }},
                    PrintfCase{"zero_latent_period", NoIntervention, [](ModelParameters& p) { p.latent_period = 0; }}),
    [](const testing::TestParamInfo<PrintfCase>& info) { return std::string(info.param.name); });

}  // namespace
