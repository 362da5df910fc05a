#include "model/replace_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A name beside the target that no file has yet: the rename then stays on one
// file system and replaces nothing of the user's.
std::string temporary_beside(const std::string& path)
{
    std::error_code ignored;
    for (int attempt = 0;; ++attempt) {
        std::string candidate = path + ".tmp" + (attempt == 0 ? "" : std::to_string(attempt));
        if (!fs::exists(fs::path(candidate), ignored)) return candidate;
    }
}

std::string system_reason(int error)
{
    return error != 0 ? std::strerror(error) : "the file could not be written completely";
}

// Opens, writes and closes the temporary file; the reason on failure.
bool write_temporary(const std::string& temporary, FileWriter write, void* context, std::string* reason)
{
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) {
        *reason = system_reason(errno);
        return false;
    }
    const bool written = write(file, context);
    const int write_error = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    *reason = system_reason(written ? errno : write_error);
    return false;
}

}  // namespace

bool replace_file(const std::string& path, FileWriter write, void* context, std::string* reason)
{
    if (path.empty()) {
        *reason = std::strerror(ENOENT);
        return false;
    }
    const std::string temporary = temporary_beside(path);
    std::error_code error;
    if (write_temporary(temporary, write, context, reason)) {
        fs::rename(fs::path(temporary), fs::path(path), error);
        if (!error) return true;
        *reason = error.message();
    }
    fs::remove(fs::path(temporary), error);
    return false;
}
