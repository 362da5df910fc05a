/*
 * Releases a command's outputs: the destructor abandons every temporary still held and closes the
 * standard-output stream, while commit_output clears the pointer first so the destructor skips it.
 */
#include "cli/pending_outputs.h"

PendingOutputs::~PendingOutputs() {
    if (text != nullptr) output_abandon(text);
    if (picture != nullptr) output_abandon(picture);
    if (standard != nullptr) std::fclose(standard);
}

bool commit_output(OutputFile** file, const std::string& path, std::string* error) {
    std::string reason;
    const bool committed = output_commit(*file, &reason);
    *file = nullptr;
    if (!committed) *error = "cannot write " + path + ": " + reason;
    return committed;
}
