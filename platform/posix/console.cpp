#include <unistd.h>

#include "platform/console.h"

bool standard_error_is_terminal() { return isatty(STDERR_FILENO) != 0; }
