// Writing a file the safe way: the text goes to a temporary file, which
// becomes the target only once it is complete and on disk, so a failed or
// interrupted write never leaves a partial file under the name. The system's
// part lives in platform/files.h.
#pragma once

#include "platform/files.h"
