// Replacing a file on a POSIX system, as careful Unix tools do it:
//  - the new text goes to an unnamed temporary in the target's folder
//    (O_TMPFILE), which gets a name only once it is complete and synced, so
//    no kill leaves anything behind; where the file system has no unnamed
//    files, a named temporary that SIGINT and SIGTERM remove (every one open,
//    platform/posix/armed_temporaries.h) and the next write of the same
//    target clears away after a SIGKILL;
//  - the file and then its folder are synced, so a power loss leaves the old
//    file or the new one, never an empty one;
//  - a symlink is followed, a replaced file keeps its mode and owner;
//  - what is not a regular file (a device, a FIFO, /dev/stdout) is written in
//    place, as a shell redirect does;
//  - a file the user may write in a folder the user may not is written in
//    place from a complete temporary elsewhere.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/posix/armed_temporaries.h"

namespace {

enum class Commit { Link, Rename, InPlace };

}  // namespace

struct OutputFile {
    Commit commit;
    std::string path;       // as given: written in place
    std::string target;     // symlinks followed: replaced
    int folder = -1;        // the target's folder
    std::string name;       // the target's name in it
    std::string temporary;  // the named temporary's name in the folder, if any
    int armed_slot = -1;    // the temporary's among those an ending signal removes
    int fd = -1;            // the temporary
    std::FILE* stream = nullptr;
    bool existed = false;
    struct stat old = {};
    bool unlinked_elsewhere = false;  // the temporary is outside the folder
};

namespace {

std::string reason_of(int error) { return std::strerror(error != 0 ? error : EIO); }

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the symlinks of the last component. *through_proc when a link
// leads into /proc (the /dev/stdout kind, whose target is an open file of
// some process and is written in place).
bool follow_links(const std::string& path, std::string* target, bool* through_proc) {
    std::string current = path;
    *through_proc = false;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *target = current;
            return true;
        }
        char link[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), link, sizeof link - 1);
        if (length < 0) return false;
        const std::string points_to(link, static_cast<std::size_t>(length));
        current = points_to.front() == '/' ? points_to : folder_of(current) + "/" + points_to;
        if (current.rfind("/proc/", 0) == 0) *through_proc = true;
    }
    errno = ELOOP;
    return false;
}

// Temporaries left by a process that was killed between naming the file and
// renaming it: ".qv-HASH-PID.tmp", HASH of the target's name, so that any
// target name, even one of 255 bytes, has a short temporary beside it.
std::string temporary_prefix(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char text[40];
    std::snprintf(text, sizeof text, ".qv-%016llx-", static_cast<unsigned long long>(hash));
    return text;
}

std::string temporary_name(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    return temporary_prefix(name) + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// Removes the temporaries of this target whose process has ended.
void clear_stale_temporaries(int folder, const std::string& name) {
    const int copy = dup(folder);
    if (copy < 0) return;
    DIR* listing = fdopendir(copy);
    if (listing == nullptr) {
        close(copy);
        return;
    }
    const std::string prefix = temporary_prefix(name);
    while (const dirent* entry = readdir(listing)) {
        const std::string entry_name = entry->d_name;
        if (entry_name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(entry_name.c_str() + prefix.size(), nullptr, 10);
        if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            unlinkat(folder, entry_name.c_str(), 0);
    }
    closedir(listing);
}

bool open_stream(OutputFile* file, std::string* reason) {
    const int copy = dup(file->fd);
    if (copy >= 0) file->stream = fdopen(copy, "w");
    if (file->stream != nullptr) return true;
    *reason = reason_of(errno);
    if (copy >= 0) close(copy);
    return false;
}

void free_record(OutputFile* file) {
    if (file->stream != nullptr) std::fclose(file->stream);
    if (file->fd >= 0) close(file->fd);
    if (file->folder >= 0) close(file->folder);
    delete file;
}

// A temporary outside the target's folder, for a text written in place at
// the commit. Unnamed, so nothing is ever left of it.
bool open_elsewhere(OutputFile* file, std::string* reason) {
    std::FILE* anonymous = std::tmpfile();
    if (anonymous == nullptr) {
        *reason = reason_of(errno);
        return false;
    }
    file->fd = dup(fileno(anonymous));
    std::fclose(anonymous);
    file->unlinked_elsewhere = true;
    if (file->fd < 0) *reason = reason_of(errno);
    return file->fd >= 0;
}

// A temporary in the target's folder: unnamed where the system allows, named
// otherwise. EACCES and the like mean the folder cannot take one.
int open_beside(OutputFile* file, int* error) {
    int fd = openat(file->folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        *error = errno;
        return -1;
    }
    file->temporary = temporary_name(file->name);
    file->armed_slot = arm_temporary(file->folder, file->temporary.c_str());
    fd = openat(file->folder, file->temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = errno;
        disarm_temporary(file->armed_slot);
        file->armed_slot = -1;
        file->temporary.clear();
    }
    return fd;
}

bool begin_replacing(OutputFile* file, std::string* reason) {
    file->folder = open(folder_of(file->target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file->folder < 0) {
        *reason = reason_of(errno);
        return false;
    }
    file->name = name_of(file->target);
    file->existed = fstatat(file->folder, file->name.c_str(), &file->old, 0) == 0;
    clear_stale_temporaries(file->folder, file->name);
    int error = 0;
    file->fd = open_beside(file, &error);
    if (file->fd >= 0) {
        file->commit = file->temporary.empty() ? Commit::Link : Commit::Rename;
        return true;
    }
    // A folder the user may not write, holding a file the user may: that
    // file is written in place, from a complete temporary elsewhere.
    if ((error == EACCES || error == EPERM || error == EROFS) && file->existed) {
        const int probe = openat(file->folder, file->name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0) {
            *reason = reason_of(errno);
            return false;
        }
        close(probe);
        file->commit = Commit::InPlace;
        file->path = file->target;
        if (open_elsewhere(file, reason)) return true;
        *reason += " (no temporary file could be made; the file was left as it was)";
        return false;
    }
    *reason = reason_of(error);
    return false;
}

// Text, mode and owner on disk before the file takes the name.
bool settle(OutputFile* file, std::string* reason) {
    errno = 0;
    const bool flushed = std::fflush(file->stream) == 0 && std::ferror(file->stream) == 0;
    const int error = errno;
    std::fclose(file->stream);
    file->stream = nullptr;
    if (!flushed) {
        *reason = reason_of(error);
        return false;
    }
    if (file->commit == Commit::InPlace) return true;
    if (file->existed) {
        // The owner first: changing it clears set-user-ID bits that the mode
        // then puts back. Only root may give a file away; others keep theirs.
        if (fchown(file->fd, file->old.st_uid, file->old.st_gid) != 0 && errno != EPERM) {
            *reason = reason_of(errno);
            return false;
        }
        if (fchmod(file->fd, file->old.st_mode & 07777) != 0) {
            *reason = reason_of(errno);
            return false;
        }
    }
    if (fsync(file->fd) != 0) {
        *reason = reason_of(errno);
        return false;
    }
    return true;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the temporary into the path opened for writing, as `>` would.
bool commit_in_place(OutputFile* file, std::string* reason) {
    const int out = open(file->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (out < 0) {
        *reason = reason_of(errno);
        return false;
    }
    bool written = lseek(file->fd, 0, SEEK_SET) == 0;
    char buffer[64 * 1024];
    for (ssize_t got; written && (got = read(file->fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        written = got > 0 && write_all(out, buffer, static_cast<std::size_t>(got));
    }
    int error = written ? 0 : errno;
    struct stat info;
    // Devices and FIFOs have nothing to sync.
    if (written && fstat(out, &info) == 0 && S_ISREG(info.st_mode) && fsync(out) != 0) {
        written = false;
        error = errno;
    }
    if (close(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return true;
    *reason = reason_of(error);
    if (stat(file->path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        *reason += " (the file was written in place and is incomplete)";
    return false;
}

// Gives the unnamed temporary the target's name: at once when there is no
// file to replace, otherwise under a temporary name that a rename then puts
// over the target.
bool commit_link(OutputFile* file, std::string* reason) {
    char proc_path[64];
    std::snprintf(proc_path, sizeof proc_path, "/proc/self/fd/%d", file->fd);
    const EndingSignalsHeld held;
    if (!file->existed) {
        if (linkat(AT_FDCWD, proc_path, file->folder, file->name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) {
            *reason = reason_of(errno);
            return false;
        }
    }
    const std::string temporary = temporary_name(file->name);
    if (linkat(AT_FDCWD, proc_path, file->folder, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        *reason = reason_of(errno);
        return false;
    }
    if (renameat(file->folder, temporary.c_str(), file->folder, file->name.c_str()) == 0) return true;
    *reason = reason_of(errno);
    unlinkat(file->folder, temporary.c_str(), 0);
    return false;
}

bool commit_rename(OutputFile* file, std::string* reason) {
    const bool renamed = renameat(file->folder, file->temporary.c_str(), file->folder, file->name.c_str()) == 0;
    if (!renamed) {
        *reason = reason_of(errno);
        unlinkat(file->folder, file->temporary.c_str(), 0);
    }
    disarm_temporary(file->armed_slot);
    file->armed_slot = -1;
    file->temporary.clear();
    return renamed;
}

}  // namespace

OutputFile* output_begin(const std::string& path, std::string* reason) {
    if (path.empty()) {
        *reason = "no file name was given";
        return nullptr;
    }
    auto* file = new OutputFile;
    file->path = path;
    struct stat info;
    const bool exists = stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        *reason = reason_of(errno);
        delete file;
        return nullptr;
    }
    if (exists && S_ISDIR(info.st_mode)) {
        *reason = reason_of(EISDIR);
        delete file;
        return nullptr;
    }
    bool through_proc = false;
    bool started;
    if ((exists && !S_ISREG(info.st_mode)) || (follow_links(path, &file->target, &through_proc) && through_proc)) {
        file->commit = Commit::InPlace;
        started = open_elsewhere(file, reason);
    } else if (file->target.empty()) {
        *reason = reason_of(errno);
        started = false;
    } else {
        started = begin_replacing(file, reason);
    }
    if (!started || !open_stream(file, reason)) {
        output_abandon(file);
        return nullptr;
    }
    return file;
}

std::FILE* output_stream(OutputFile* file) { return file->stream; }

bool output_commit(OutputFile* file, std::string* reason) {
    bool committed = settle(file, reason);
    if (committed) {
        switch (file->commit) {
            case Commit::InPlace: committed = commit_in_place(file, reason); break;
            case Commit::Link: committed = commit_link(file, reason); break;
            case Commit::Rename: committed = commit_rename(file, reason); break;
        }
    }
    // The new name on disk too, before anyone relies on it.
    if (committed && file->commit != Commit::InPlace && fsync(file->folder) != 0 && errno != EINVAL) {
        *reason = reason_of(errno);
        committed = false;
    }
    if (committed) {
        free_record(file);
        return true;
    }
    output_abandon(file);
    return false;
}

void output_abandon(OutputFile* file) {
    if (!file->temporary.empty()) {
        unlinkat(file->folder, file->temporary.c_str(), 0);
        disarm_temporary(file->armed_slot);
    }
    free_record(file);
}

bool replace_file(const std::string& path, FileWriter write, void* context, std::string* reason) {
    OutputFile* file = output_begin(path, reason);
    if (file == nullptr) return false;
    errno = 0;
    if (write(output_stream(file), context)) return output_commit(file, reason);
    *reason = reason_of(errno);
    output_abandon(file);
    return false;
}
