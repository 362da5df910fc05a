// The writer of a run's text (temp.dat, or the same run as CSV): lines gather
// in a fixed buffer and leave in large blocks, so a run costs one write per
// block instead of one per line.
#pragma once

#include <cstddef>
#include <cstdio>

#include "model/parameters.h"
#include "model/run_steps.h"

constexpr std::size_t kTempFileBufferSize = 64 * 1024;

// One open temp.dat. After the first failed write nothing more is written and
// the run is reported as failed.
struct TempFile {
    std::FILE* file;
    std::size_t used;
    bool failed;
    int error;  // errno of the first failure, 0 while there is none
    char buffer[kTempFileBufferSize];
};

// Takes an open stream; the caller closes it after temp_file_flush.
void temp_file_start(TempFile& out, std::FILE* file);
void temp_file_write_header(TempFile& out, InterventionMode mode);
void temp_file_write_row(TempFile& out, const RunRow& row);
void temp_file_write_csv_header(TempFile& out);
void temp_file_write_csv_row(TempFile& out, const RunRow& row);
// Writes what is left in the buffer; false when any write failed.
bool temp_file_flush(TempFile& out);

// RowObservers writing each row to the TempFile given as context.
void temp_file_row_observer(void* context, const RunRow& row);
void temp_file_csv_row_observer(void* context, const RunRow& row);
