// Replacing a file on Windows: the text goes to a temporary beside the
// target (FILE.quorvane-tmp, which the next write of the same target clears
// away if a killed process left it), is flushed to disk, and then takes the
// target's place through ReplaceFileW, which keeps the target's attributes
// and security, or MoveFileExW with MOVEFILE_WRITE_THROUGH for a new file.
// A device (NUL, CON, a pipe) is written in place.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <string>

#include "platform/files.h"
#include "platform/windows/system_reason.h"

struct OutputFile {
    std::wstring path, temporary;
    std::string narrow_path;
    bool in_place = false;
    bool existed = false;
    std::FILE* stream = nullptr;
};

namespace {

std::wstring wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
    return result;
}

// Whether the path names something that is not a file on a disk (NUL, CON,
// a pipe). Opening it for writing changes nothing yet.
bool names_device(const std::wstring& path) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool device = GetFileType(handle) != FILE_TYPE_DISK;
    CloseHandle(handle);
    return device;
}

// ReplaceFileW wants whole paths.
std::wstring full_path(const std::wstring& path) {
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) return path;
    full.resize(written);
    return full;
}

bool flush_to_disk(std::FILE* stream) {
    if (std::fflush(stream) != 0 || std::ferror(stream) != 0) return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)))) != 0;
}

bool copy_in_place(OutputFile* file, std::string* reason) {
    std::FILE* out = _wfopen(file->path.c_str(), L"wb");
    if (out == nullptr) {
        *reason = system_reason(GetLastError());
        return false;
    }
    std::rewind(file->stream);
    _setmode(_fileno(file->stream), _O_BINARY);
    char buffer[64 * 1024];
    bool written = true;
    for (std::size_t got; written && (got = std::fread(buffer, 1, sizeof buffer, file->stream)) > 0;)
        written = std::fwrite(buffer, 1, got, out) == got;
    written = written && std::fflush(out) == 0;
    const DWORD error = GetLastError();
    written = std::fclose(out) == 0 && written;
    if (!written) *reason = system_reason(error);
    return written;
}

void free_record(OutputFile* file) {
    if (file->stream != nullptr) std::fclose(file->stream);
    if (!file->temporary.empty()) DeleteFileW(file->temporary.c_str());
    delete file;
}

}  // namespace

OutputFile* output_begin(const std::string& path, std::string* reason) {
    if (path.empty()) {
        *reason = "no file name was given";
        return nullptr;
    }
    auto* file = new OutputFile;
    file->path = wide(path);
    file->narrow_path = path;
    const DWORD attributes = GetFileAttributesW(file->path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        *reason = "Is a directory";
        delete file;
        return nullptr;
    }
    file->existed = attributes != INVALID_FILE_ATTRIBUTES;
    // Device names (NUL, CON, COM1) have whole paths in the device space.
    const std::wstring whole = full_path(file->path);
    file->in_place = whole.rfind(L"\\\\.\\", 0) == 0 || names_device(file->path);
    if (!file->in_place) file->path = whole;
    // Text streams, as a file opened with "w" is: lines end in CR LF.
    if (file->in_place) {
        file->stream = std::tmpfile();
        if (file->stream != nullptr) _setmode(_fileno(file->stream), _O_TEXT);
    } else {
        file->temporary = file->path + L".quorvane-tmp";
        DeleteFileW(file->temporary.c_str());
        file->stream = _wfopen(file->temporary.c_str(), L"w");
    }
    if (file->stream == nullptr) {
        *reason = system_reason(GetLastError());
        file->temporary.clear();
        delete file;
        return nullptr;
    }
    return file;
}

std::FILE* output_stream(OutputFile* file) { return file->stream; }

bool output_commit(OutputFile* file, std::string* reason) {
    bool committed;
    if (file->in_place) {
        committed = std::fflush(file->stream) == 0 && copy_in_place(file, reason);
    } else {
        committed = flush_to_disk(file->stream);
        DWORD error = GetLastError();
        committed = std::fclose(file->stream) == 0 && committed;
        file->stream = nullptr;
        if (committed) {
            // ReplaceFileW keeps the old file's attributes and security;
            // where it cannot (a file system without them), a plain move.
            committed = file->existed && ReplaceFileW(file->path.c_str(), file->temporary.c_str(), nullptr,
                                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
            if (!committed)
                committed = MoveFileExW(file->temporary.c_str(), file->path.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
            error = GetLastError();
        }
        if (committed) file->temporary.clear();
        else *reason = system_reason(error);
    }
    free_record(file);
    return committed;
}

void output_abandon(OutputFile* file) { free_record(file); }

bool replace_file(const std::string& path, FileWriter write, void* context, std::string* reason) {
    OutputFile* file = output_begin(path, reason);
    if (file == nullptr) return false;
    if (write(output_stream(file), context)) return output_commit(file, reason);
    *reason = "the file could not be written completely";
    output_abandon(file);
    return false;
}
