// One complete run: rates, row 0, temp.dat and the steps.
#include "model/run.h"

#include <cstdio>

#include "model/run_steps.h"
#include "model/temp_file.h"

ResultTable result_table = {};

namespace {

// Static, so a run allocates nothing for its file's buffer.
TempFile temp_file;

}  // namespace

bool write_run(InterventionMode mode, std::FILE* file, RunText text)
{
    temp_file_start(temp_file, file);
    if (text == RunText::Csv) {
        temp_file_write_csv_header(temp_file);
        step_run(mode, temp_file_csv_row_observer, &temp_file);
    } else {
        temp_file_write_header(temp_file, mode);
        step_run(mode, temp_file_row_observer, &temp_file);
    }
    return temp_file_flush(temp_file);
}

int run_simulation(InterventionMode mode)
{
    start_run();
    std::FILE* file = std::fopen("temp.dat", "w");
    if (file == nullptr) return 1;
    const bool written = write_run(mode, file, RunText::TempDat);
    const bool closed = std::fclose(file) == 0;
    return written && closed ? 0 : 1;
}
