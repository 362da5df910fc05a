// GetSaveFileNameA: Qt's own file dialog in save mode, filled from and
// answering into the OPENFILENAMEA record.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

#include "platform/qt/qt_window.h"

namespace {

// "Text (*.txt)\0*.txt;*.log\0\0" as Qt's "Text (*.txt *.log)" filters.
QStringList name_filters(LPCSTR filter) {
    QStringList filters;
    while (filter && *filter) {
        const char* description = filter;
        const char* pattern = description + std::strlen(description) + 1;
        if (!*pattern) break;
        QString patterns = QString::fromLocal8Bit(pattern).replace(';', ' ');
        filters << QString::fromLocal8Bit(description) + " (" + patterns + ")";
        filter = pattern + std::strlen(pattern) + 1;
    }
    return filters;
}

// The folder the dialog opens in: the record's, the one in the name it
// starts from, or the working directory.
QString start_folder(const OPENFILENAMEA& dialog, const QFileInfo& start_name) {
    if (dialog.lpstrInitialDir && *dialog.lpstrInitialDir) return QString::fromLocal8Bit(dialog.lpstrInitialDir);
    if (start_name.filePath().contains('/')) return start_name.absolutePath();
    return QDir::currentPath();
}

// Writes the chosen name back; false when it does not fit, as on Windows.
bool answer(OPENFILENAMEA* dialog, const QString& chosen) {
    const QByteArray path = QFile::encodeName(QDir::toNativeSeparators(chosen));
    if (static_cast<DWORD>(path.size()) + 1 > dialog->nMaxFile) return false;
    std::memcpy(dialog->lpstrFile, path.constData(), static_cast<size_t>(path.size()) + 1);
    const int name_at = path.lastIndexOf('/') + 1;
    const int dot = path.lastIndexOf('.');
    dialog->nFileOffset = static_cast<WORD>(name_at);
    dialog->nFileExtension = static_cast<WORD>(dot >= name_at ? dot + 1 : path.size());
    return true;
}

}  // namespace

BOOL GetSaveFileNameA(OPENFILENAMEA* dialog) {
    if (!dialog || dialog->lStructSize != sizeof(OPENFILENAMEA) || !dialog->lpstrFile || dialog->nMaxFile == 0)
        return FALSE;
    const QString title = dialog->lpstrTitle ? QString::fromLocal8Bit(dialog->lpstrTitle) : QStringLiteral("Save As");
    QFileDialog box(qt_widget_of(dialog->hwndOwner), title);
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    if (!(dialog->Flags & OFN_OVERWRITEPROMPT)) box.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = name_filters(dialog->lpstrFilter);
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        const int index = static_cast<int>(dialog->nFilterIndex) - 1;
        if (index >= 0 && index < filters.size()) box.selectNameFilter(filters[index]);
    }
    if (dialog->lpstrDefExt) box.setDefaultSuffix(QString::fromLocal8Bit(dialog->lpstrDefExt));
    const QFileInfo start_name(QString::fromLocal8Bit(dialog->lpstrFile));
    box.setDirectory(start_folder(*dialog, start_name));
    if (!start_name.fileName().isEmpty()) box.selectFile(start_name.fileName());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return FALSE;
    const int filter = static_cast<int>(filters.indexOf(box.selectedNameFilter()));
    if (filter >= 0) dialog->nFilterIndex = static_cast<DWORD>(filter + 1);
    return answer(dialog, box.selectedFiles().front()) ? TRUE : FALSE;
}
