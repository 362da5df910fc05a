// The system's words for a Windows error code, as one line without the
// closing full stop, for the program's messages.
#pragma once

#include <windows.h>

#include <string>

std::string system_reason(DWORD error);
