// The outputs a command makes, each through a temporary: abandoned unless
// committed, so that a command that fails leaves none of them behind.
#pragma once

#include <cstdio>
#include <string>

#include "model/replace_file.h"

struct PendingOutputs {
    OutputFile* text = nullptr;
    std::FILE* standard = nullptr;  // the text for standard output, until it is shown
    OutputFile* picture = nullptr;
    ~PendingOutputs();
};

// Makes the file whole under its name; false with "cannot write PATH: reason".
// The record is gone either way.
bool commit_output(OutputFile** file, const std::string& path, std::string* error);
