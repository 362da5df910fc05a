/*
 * Saves the model's globals and runs each ModelTest in a fresh temporary working directory, so
 * files a run writes, such as temp.dat, land there and are removed afterwards. SetUp copies
 * model_parameters, chart_scale, rate_set and result_table into one set of file-level copies that
 * TearDown writes back, so each SetUp must be followed by its TearDown before the next. The
 * helpers read files back and write a run's table with fprintf.
 */
#include "model_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/run_steps.h"

namespace {

ModelParameters saved_parameters;
ChartScale saved_scale;
RateSet saved_rates;
ResultTable saved_table;

// step_run's row callback: context is the FILE* handed to step_run, and the columns follow the
// header printed before the run.
void print_row(void* context, const RunRow& row) {
    const double* c = row.compartments;
    std::fprintf(static_cast<std::FILE*>(context), "%5d %9.2f %5d %9.2f %9.2f %9.2f %9.2f %9.2f\n", row.number,
                 row.time, row.on_flag, row.daily, c[0], c[1], c[2], c[3]);
}

}  // namespace

void ModelTest::SetUp() {
    saved_parameters = model_parameters;
    saved_scale = chart_scale;
    saved_rates = rate_set;
    saved_table = result_table;

    previous_directory_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-model-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. The globals are saved first, so TearDown restores them
    // even if this assert ends SetUp.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    std::filesystem::current_path(directory_);
}

void ModelTest::TearDown() {
    // Leaving the folder first keeps remove_all off the current directory. The error_code form
    // keeps a failed cleanup from throwing.
    std::filesystem::current_path(previous_directory_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);

    model_parameters = saved_parameters;
    chart_scale = saved_scale;
    rate_set = saved_rates;
    result_table = saved_table;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int on_flag_of(const std::string& line) {
    int number = 0;
    double time = 0;
    int flag = -1;
    // Lines that do not start with three numbers, such as the '%' header lines, leave flag at -1.
    std::sscanf(line.c_str(), "%d %lf %d", &number, &time, &flag);
    return flag;
}

void write_with_fprintf(const std::string& path, InterventionMode mode) {
    const ModelParameters& p = model_parameters;
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "%% QUORVANE : R_0 =%6.2f,  Latent period =%6.2f,  Infectious period =%6.2f\n", p.r0,
                 p.latent_period, p.infectious_period);
    if (mode == OneTime) {
        const OneTimeIntervention* w = p.one_time;
        std::fprintf(file,
                     "%% One-time intervention: (redct, from, to) = 1 (%6.3f, %7.2f, %7.2f) : 2 (%6.3f, %7.2f, "
                     "%7.2f) : 3 (%6.3f, %7.2f, %7.2f)\n",
                     w[0].redct, w[0].t_srt, w[0].t_stp, w[1].redct, w[1].t_srt, w[1].t_stp, w[2].redct, w[2].t_srt,
                     w[2].t_stp);
    } else if (mode == Intermittent) {
        const IntermittentIntervention& rule = p.intermittent;
        // The reduction prints as a percent, with the product taken in long double: 0.8 gives "
        // 80.000%".
        std::fprintf(file,
                     "%% Intermittent intervention: Reduction =%6.3f%%,  On-threshold =%6.2f,  Off-threshold "
                     "=%6.2f\n",
                     static_cast<double>(static_cast<long double>(rule.reduction) * 100), rule.on_threshold,
                     rule.off_threshold);
    } else {
        std::fprintf(file, "%% No intervention.\n");
    }
    std::fprintf(file, "%%  i        t   on_flag     B         S         E         I         R\n");
    start_run();
    step_run(mode, print_row, file);
    // Checking fclose reports a buffered write that failed.
    ASSERT_EQ(std::fclose(file), 0);
}
