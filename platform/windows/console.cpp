#include <windows.h>

#include "platform/console.h"

// A console, not a file or pipe the output was redirected to.
bool standard_error_is_terminal() { return GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR; }

// One console per process: both are it when both are character devices.
bool standard_output_is_standard_error_terminal() {
    return standard_error_is_terminal() && GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR;
}
