// GetSaveFileNameA and GetOpenFileNameA: Qt's own file dialog in save or
// open mode, filled from and answering into the OPENFILENAMEA record.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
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
        const QString patterns = QString::fromLocal8Bit(pattern).replace(';', ' ');
        const QString text = QString::fromLocal8Bit(description);
        // Windows programs often show the pattern in the description already.
        const QString shown = "(" + QString::fromLocal8Bit(pattern) + ")";
        filters << (text.endsWith(shown) && !patterns.contains(' ') ? text : text + " (" + patterns + ")");
        filter = pattern + std::strlen(pattern) + 1;
    }
    return filters;
}

// The folder the dialog opens in: the one in the name it starts from, as on
// Windows, else the record's, else the working directory.
QString start_folder(const OPENFILENAMEA& dialog, const QFileInfo& start_name) {
    if (start_name.filePath().contains('/')) return start_name.absolutePath();
    if (dialog.lpstrInitialDir && *dialog.lpstrInitialDir) return QString::fromLocal8Bit(dialog.lpstrInitialDir);
    return QDir::currentPath();
}

// Types and icons named from the file name alone. Qt's own provider sniffs
// the contents of a file whose name says nothing, and reading a file such as
// /proc/kmsg never ends: the dialog must not open what it lists.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
        return QFileIconProvider::icon(QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::type(info);
        const QMimeType mime = names_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase names_;
};

// The extension of a filter that names a single one ("*.csv" gives "csv").
QString single_extension(LPCSTR filter, int index) {
    for (int i = 0; filter && *filter; ++i) {
        const char* pattern = filter + std::strlen(filter) + 1;
        if (!*pattern) break;
        if (i == index) {
            const QString text = QString::fromLocal8Bit(pattern);
            const bool single = text.startsWith("*.") && text.size() > 2 && text.count('*') == 1 &&
                                !text.contains(';') && !text.contains('?');
            return single ? text.mid(2) : QString();
        }
        filter = pattern + std::strlen(pattern) + 1;
    }
    return QString();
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

// The dialog in either mode; FALSE when cancelled or the name does not fit.
BOOL run_file_dialog(OPENFILENAMEA* dialog, QFileDialog::AcceptMode mode, const char* default_title) {
    if (!dialog || dialog->lStructSize != sizeof(OPENFILENAMEA) || !dialog->lpstrFile || dialog->nMaxFile == 0)
        return FALSE;
    const QString title = dialog->lpstrTitle ? QString::fromLocal8Bit(dialog->lpstrTitle) : default_title;
    NameOnlyIconProvider names;  // outlives the dialog, which asks it
    QFileDialog box(qt_widget_of(dialog->hwndOwner), title);
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(mode);
    const bool must_exist = mode == QFileDialog::AcceptOpen && (dialog->Flags & OFN_FILEMUSTEXIST);
    box.setFileMode(must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!(dialog->Flags & OFN_OVERWRITEPROMPT)) box.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = name_filters(dialog->lpstrFilter);
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        const int index = static_cast<int>(dialog->nFilterIndex) - 1;
        if (index >= 0 && index < filters.size()) box.selectNameFilter(filters[index]);
    }
    box.setIconProvider(&names);
    // A name typed without an extension gets the chosen filter's, as on
    // Windows, and the record's default extension under "All files".
    if (dialog->lpstrDefExt) {
        const QString fallback = QString::fromLocal8Bit(dialog->lpstrDefExt);
        auto follow_filter = [&box, &filters, dialog, fallback](const QString& chosen) {
            const QString extension = single_extension(dialog->lpstrFilter, static_cast<int>(filters.indexOf(chosen)));
            box.setDefaultSuffix(extension.isEmpty() ? fallback : extension);
        };
        follow_filter(box.selectedNameFilter());
        QObject::connect(&box, &QFileDialog::filterSelected, &box, follow_filter);
    }
    const QFileInfo start_name(QString::fromLocal8Bit(dialog->lpstrFile));
    box.setDirectory(start_folder(*dialog, start_name));
    if (!start_name.fileName().isEmpty()) box.selectFile(start_name.fileName());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return FALSE;
    const int filter = static_cast<int>(filters.indexOf(box.selectedNameFilter()));
    if (filter >= 0) dialog->nFilterIndex = static_cast<DWORD>(filter + 1);
    return answer(dialog, box.selectedFiles().front()) ? TRUE : FALSE;
}

}  // namespace

BOOL GetSaveFileNameA(OPENFILENAMEA* dialog) { return run_file_dialog(dialog, QFileDialog::AcceptSave, "Save As"); }

BOOL GetOpenFileNameA(OPENFILENAMEA* dialog) { return run_file_dialog(dialog, QFileDialog::AcceptOpen, "Open"); }
