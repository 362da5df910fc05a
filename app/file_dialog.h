// The file dialogs of the program's own files (data, scenarios): each opens
// in the working directory, where temp.dat is, whatever folder it used last
// (or in the folder of a name given with one), and leaves the working
// directory as it is.
#pragma once

#include <string>

#include "platform/win32.h"

// The record and what it points into; fill it with prepare_file_dialog and
// do not copy it.
struct FileDialog {
    char path[MAX_PATH];
    std::string folder;
    OPENFILENAMEA record;
};

// `name` is the file name offered first; `filter` a double-NUL-ended list of
// description and pattern pairs; `flags` the OFN_ flags beyond the common ones.
void prepare_file_dialog(FileDialog* dialog, HWND owner, const char* name, const char* title, const char* filter,
                         const char* extension, DWORD flags);
