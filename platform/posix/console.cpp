/*
 * Tells whether standard error is a terminal, and whether standard output and standard error are
 * the same terminal device.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console.h"

bool standard_error_is_terminal() { return isatty(STDERR_FILENO) != 0; }

bool standard_output_is_standard_error_terminal() {
    struct stat out, err;
    return isatty(STDOUT_FILENO) && isatty(STDERR_FILENO) && fstat(STDOUT_FILENO, &out) == 0 &&
           fstat(STDERR_FILENO, &err) == 0 && out.st_rdev == err.st_rdev;
}
