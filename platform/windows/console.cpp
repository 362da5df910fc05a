#include <windows.h>

#include "platform/console.h"

// A console, not a file or pipe the output was redirected to.
bool standard_error_is_terminal() { return GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR; }
