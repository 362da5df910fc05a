#include "model/temp_file.h"

#include <cerrno>

#include "model/csv_line.h"
#include "model/data_line.h"
#include "model/temp_header.h"

static_assert(kTempFileBufferSize >= kMaxHeaderText + kMaxDataLine);
static_assert(kTempFileBufferSize >= kMaxCsvLine);

namespace {

// Keeps the system's reason for the first failure, taken at once, before
// anything else can change errno.
void fail(TempFile& out) {
    if (out.failed) return;
    out.failed = true;
    out.error = errno != 0 ? errno : EIO;
}

void write_block(TempFile& out) {
    if (out.used == 0) return;
    errno = 0;
    if (!out.failed && std::fwrite(out.buffer, 1, out.used, out.file) != out.used) fail(out);
    out.used = 0;
}

// Makes room for `needed` more characters in the buffer.
void reserve(TempFile& out, std::size_t needed) {
    if (kTempFileBufferSize - out.used < needed) write_block(out);
}

}  // namespace

void temp_file_start(TempFile& out, std::FILE* file) {
    out.file = file;
    out.used = 0;
    out.failed = false;
    out.error = 0;
    // The buffer here already gathers whole blocks; a second one in the
    // stream would only copy them again.
    std::setvbuf(file, nullptr, _IONBF, 0);
}

void temp_file_write_header(TempFile& out, InterventionMode mode) {
    reserve(out, kMaxHeaderText);
    out.used += format_temp_header(out.buffer + out.used, kMaxHeaderText, mode);
}

void temp_file_write_row(TempFile& out, const RunRow& row) {
    reserve(out, kMaxDataLine);
    out.used = static_cast<std::size_t>(format_data_line(out.buffer + out.used, row) - out.buffer);
}

void temp_file_write_csv_header(TempFile& out) {
    reserve(out, sizeof kCsvHeader);
    for (const char* c = kCsvHeader; *c != '\0'; ++c) out.buffer[out.used++] = *c;
}

void temp_file_write_csv_row(TempFile& out, const RunRow& row) {
    reserve(out, kMaxCsvLine);
    out.used = static_cast<std::size_t>(format_csv_line(out.buffer + out.used, row) - out.buffer);
}

bool temp_file_flush(TempFile& out) {
    write_block(out);
    errno = 0;
    if (std::fflush(out.file) != 0 || std::ferror(out.file) != 0) fail(out);
    return !out.failed;
}

void temp_file_row_observer(void* context, const RunRow& row) {
    temp_file_write_row(*static_cast<TempFile*>(context), row);
}

void temp_file_csv_row_observer(void* context, const RunRow& row) {
    temp_file_write_csv_row(*static_cast<TempFile*>(context), row);
}
