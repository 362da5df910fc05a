// Writing a file the safe way: the text goes to a temporary file beside the
// target, which is renamed over the target only once it is complete, so a
// failed write never leaves a partial file under the name.
#pragma once

#include <cstdio>
#include <string>

// Writes the whole text to an open stream; false when a write failed.
using FileWriter = bool (*)(std::FILE* file, void* context);

// Writes `path` through `write`. Returns true when the file is in place;
// otherwise false, with the system's reason in *reason, the temporary file
// removed and whatever stood under `path` before left as it was.
bool replace_file(const std::string& path, FileWriter write, void* context, std::string* reason);
