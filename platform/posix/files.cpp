// Reading only regular files, and telling files apart, on a POSIX system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

bool read_regular_file(const std::string& path, std::size_t limit, std::string* text, std::string* reason) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::strerror(errno);
        return false;
    }
    struct stat info = {};
    // The type is checked on the open descriptor, so it describes the file actually read. When
    // fstat fails, the zeroed info gives "not a regular file".
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *reason = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        close(fd);
        return false;
    }
    // The file is now known to be regular, so reads go back to blocking.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    text->clear();
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *reason = std::strerror(errno);
            close(fd);
            return false;
        }
        if (got == 0) break;
        text->append(buffer, static_cast<std::size_t>(got));
        // The size is checked after each append, so a file of exactly `limit` bytes is accepted
        // and a larger one fails once it passes the limit.
        if (text->size() > limit) {
            *reason = "it is too large";
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

FileIdentity file_identity(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) return {};
    // Modification time is held as nanoseconds since the epoch: seconds times 1e9 plus the
    // nanosecond part.
    return {true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
    // Two missing files are never the same file.
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}
