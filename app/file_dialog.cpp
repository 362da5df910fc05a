/*
 * Fills an open or save record whose file buffer and initial folder both live inside the
 * FileDialog. For that reason the record is valid only while that object stays where it is.
 */
#include "app/file_dialog.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

void prepare_file_dialog(FileDialog* dialog, HWND owner, const char* name, const char* title, const char* filter,
                         const char* extension, DWORD flags) {
    std::snprintf(dialog->path, sizeof dialog->path, "%s", name);
    // If the working directory cannot be read, lpstrInitialDir stays null and the dialog picks its
    // own folder.
    std::error_code no_folder;
    dialog->folder = std::filesystem::current_path(no_folder).string();
    OPENFILENAMEA& record = dialog->record;
    record = OPENFILENAMEA{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.nFilterIndex = 1;
    // The dialog writes the chosen path back into this buffer, bounded by nMaxFile.
    record.lpstrFile = dialog->path;
    record.nMaxFile = sizeof dialog->path;
    record.lpstrInitialDir = no_folder ? nullptr : dialog->folder.c_str();
    record.lpstrTitle = title;
    record.lpstrDefExt = extension;
    record.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
}
