// Reading only regular files, and telling files apart, on Windows.
#include <windows.h>

#include "platform/files.h"
#include "platform/windows/system_reason.h"

namespace {

// FILE_FLAG_BACKUP_SEMANTICS lets this open a folder as well, so callers can tell a folder from a
// missing path; the wide share mode lets the open succeed while other processes write, rename or
// delete the file.
HANDLE open_existing(const char* path) {
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

bool read_regular_file(const std::string& path, std::size_t limit, std::string* text, std::string* reason) {
    HANDLE handle = open_existing(path.c_str());
    if (handle == INVALID_HANDLE_VALUE) {
        *reason = system_reason(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info = {};
    // The && means GetFileInformationByHandle runs only for disk files, so a console, pipe or
    // other device is refused as not a regular file.
    const bool disk_file = GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info);
    if (!disk_file || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        *reason = disk_file ? "it is a folder, not a file" : "it is not a regular file";
        CloseHandle(handle);
        return false;
    }
    text->clear();
    char buffer[4096];
    DWORD got = 0;
    bool read = true;
    // Reads 4096-byte pieces until ReadFile fails or returns 0 bytes at the end of the file. With
    // a limit of 10, the first piece of a large file already makes the text 4096 bytes, and the
    // loop stops there.
    while ((read = ReadFile(handle, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
        text->append(buffer, got);
        if (text->size() > limit) break;
    }
    // The error is taken before CloseHandle, which may overwrite the last error.
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!read) *reason = system_reason(error);
    else if (text->size() > limit) *reason = "it is too large";
    // A file of exactly limit bytes is taken, and an empty file gives empty text and true.
    return read && text->size() <= limit;
}

// Returns {} when the path cannot be opened or queried.
FileIdentity file_identity(const char* path) {
    HANDLE handle = open_existing(path);
    if (handle == INVALID_HANDLE_VALUE) return {};
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!known) return {};
    // For example, high 1 and low 5 give 2^32 + 5 = 4294967301.
    const auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    // The volume serial and file index name the file, while the size and last write time (FILETIME
    // ticks) show whether it has changed since.
    return {true, info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
            static_cast<std::int64_t>(join(info.nFileSizeHigh, info.nFileSizeLow)),
            static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime))};
}

// Two missing files never match, and the same file counts as different once its size or write time
// changes.
bool same_file(const FileIdentity& a, const FileIdentity& b) {
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}
