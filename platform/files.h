// What the program asks of its file system: replacing a file only once its
// new contents are complete and on disk, reading a file only when it is a
// regular one, and telling whether a name still stands for a file written
// earlier. Each system has its own way (platform/posix, platform/windows).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Writes the whole text to an open stream; false when a write failed.
using FileWriter = bool (*)(std::FILE* file, void* context);

// A file being written: its stream takes the text, and nothing shows under
// the name until output_commit.
struct OutputFile;

// Starts writing `path`. A regular file or a missing one is replaced by a
// temporary that becomes the file at the commit (a symlink is followed, and
// the file it points to replaced, keeping its permission bits and, where the
// process may, its owner); anything else that is not a folder (a device, a
// FIFO, /dev/stdout) is written in place at the commit, as a shell redirect
// does. Null with the reason when the path cannot be written.
OutputFile* output_begin(const std::string& path, std::string* reason);
// A text stream, as fopen's "w" gives: on Windows its lines end in CR LF.
std::FILE* output_stream(OutputFile* file);
// Makes the written text the file's contents and frees the record. False
// with the reason when that failed: what stood under the name is then left
// as it was (the reason says so where it is not).
bool output_commit(OutputFile* file, std::string* reason);
// Drops what was written and frees the record; the name is left as it was.
void output_abandon(OutputFile* file);

// The whole of output_begin, write, output_commit. True when the file holds
// the text; otherwise false with the system's reason, and whatever stood
// under `path` left as it was.
bool replace_file(const std::string& path, FileWriter write, void* context, std::string* reason);

// Reads a whole file of at most `limit` bytes, but only a regular file: a
// FIFO, a device or a folder is refused without waiting on it.
bool read_regular_file(const std::string& path, std::size_t limit, std::string* text, std::string* reason);

// What tells one file from another, and one version of it from the next.
struct FileIdentity {
    bool exists;
    std::uint64_t device, inode;
    std::int64_t size, modified;  // modified: in the system's finest units
};

FileIdentity file_identity(const char* path);
bool same_file(const FileIdentity& a, const FileIdentity& b);
