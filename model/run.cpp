// One complete run: rates, row 0, temp.dat and the steps.
#include "model/run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/run_steps.h"
#include "model/temp_file.h"

ResultTable result_table = {};
RunFileStatus run_file_status = {};

namespace {

// Static, so a run allocates nothing for its file's buffer.
TempFile temp_file;

// Two observers of each row, the file's writer first.
struct BothObservers {
    RowObserver first;
    void* first_context;
    RowObserver second;
    void* second_context;
};

void show_both(void* context, const RunRow& row) {
    const BothObservers& both = *static_cast<const BothObservers*>(context);
    both.first(both.first_context, row);
    both.second(both.second_context, row);
}

// The run's rows to the file's writer and, when there is one, to `also`.
void step_and_write(InterventionMode mode, RowObserver writer, RowObserver also, void* also_context) {
    if (also == nullptr) {
        step_run(mode, writer, &temp_file);
        return;
    }
    BothObservers both{writer, &temp_file, also, also_context};
    step_run(mode, show_both, &both);
}

bool write_observed_run(InterventionMode mode, std::FILE* file, RunText text, RowObserver also, void* context) {
    temp_file_start(temp_file, file);
    if (text == RunText::Csv) {
        temp_file_write_csv_header(temp_file);
        step_and_write(mode, temp_file_csv_row_observer, also, context);
    } else {
        temp_file_write_header(temp_file, mode);
        step_and_write(mode, temp_file_row_observer, also, context);
    }
    const bool written = temp_file_flush(temp_file);
    // The system's reason for the first failure, for callers that report it.
    if (!written) errno = temp_file.error;
    return written;
}

// Words the failure as the system does, from errno taken where it happened.
void note_failure(int error) {
    std::snprintf(run_file_status.reason, sizeof run_file_status.reason, "%s", std::strerror(error != 0 ? error : EIO));
}

}  // namespace

bool write_run(InterventionMode mode, std::FILE* file, RunText text) {
    return write_observed_run(mode, file, text, nullptr, nullptr);
}

int run_simulation(InterventionMode mode) { return run_simulation(mode, nullptr, nullptr); }

int run_simulation(InterventionMode mode, RowObserver observer, void* context) {
    run_file_status = {};
    start_run();
    errno = 0;
    std::FILE* file = std::fopen("temp.dat", "w");
    if (file == nullptr) {
        note_failure(errno);
        return 1;
    }
    run_file_status.opened = true;
    const bool written = write_observed_run(mode, file, RunText::TempDat, observer, context);
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!written) note_failure(temp_file.error);
    else if (!closed) note_failure(errno);
    return written && closed ? 0 : 1;
}
