// PrintDlgA: Qt's print dialog, for printing and for the printer set-up.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>

#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_window.h"

namespace {

// The set-up chooses the printer and its paper; page ranges and selections
// belong to printing only. The Help button of the flags has no counterpart
// in Qt's dialog.
QAbstractPrintDialog::PrintDialogOptions dialog_options(DWORD flags) {
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    bool setup = flags & PD_PRINTSETUP;
    if (!setup && !(flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
    if (!setup && !(flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
    return options;
}

// The set-up prints nothing, so its confirming button says so.
void name_confirm_button(QPrintDialog* dialog, const QString& text) {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setText(text);
        }
    }
}

// Qt's dialog asks whether to overwrite the chosen file when OK is pressed.
// The set-up writes nothing, so its OK accepts at once.
void accept_without_asking(QPrintDialog* dialog) {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        QObject::disconnect(box, &QDialogButtonBox::accepted, nullptr, nullptr);
        QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    }
}

// Puts right, as the dialog is shown, what Qt's dialog sets up on its own
// there: a page range offered although none was asked for, and an output
// file named print.pdf in the home folder when none was chosen yet.
class DialogShowFixes : public QObject {
public:
    DialogShowFixes(QPrintDialog* dialog, bool page_range, bool file_chosen)
        : QObject(dialog), page_range_(page_range), file_chosen_(file_chosen) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = static_cast<QWidget*>(watched);
        if (!page_range_) {
            if (auto* range = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
        }
        if (!file_chosen_) {
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(QDir::current().absoluteFilePath(QStringLiteral("Quorvane.pdf")));
            file_chosen_ = true;
        }
        return false;
    }

private:
    bool page_range_;
    bool file_chosen_;
};

// The blocks of the record, made on first use and replaced when they are
// not this layer's.
void ensure_blocks(PRINTDLGA* settings) {
    if (!qt_print_device_names(settings->hDevNames)) settings->hDevNames = qt_print_new_device_names();
    if (!qt_print_device_mode(settings->hDevMode)) settings->hDevMode = qt_print_new_device_mode();
}

}  // namespace

BOOL PrintDlgA(PRINTDLGA* settings) {
    // Like the platform's, the call refuses a record of another size.
    if (!settings || settings->lStructSize != sizeof(PRINTDLGA)) return FALSE;
    PrintDeviceNames* names = qt_print_device_names(settings->hDevNames);
    PrintDeviceMode* mode = qt_print_device_mode(settings->hDevMode);
    QPrinter printer(QPrinter::HighResolution);
    qt_print_apply(&printer, names, mode);

    QPrintDialog dialog(&printer, qt_widget_of(settings->hwndOwner));
    bool setup = settings->Flags & PD_PRINTSETUP;
    dialog.setWindowTitle(setup ? QStringLiteral("Printer setup") : QStringLiteral("Print"));
    dialog.setOptions(dialog_options(settings->Flags));
    if (setup) {
        name_confirm_button(&dialog, QStringLiteral("OK"));
        accept_without_asking(&dialog);
    }
    new DialogShowFixes(&dialog, dialog.testOption(QAbstractPrintDialog::PrintPageRange),
                        !printer.outputFileName().isEmpty());
    if (dialog.exec() != QDialog::Accepted) return FALSE;

    ensure_blocks(settings);
    names = qt_print_device_names(settings->hDevNames);
    mode = qt_print_device_mode(settings->hDevMode);
    qt_print_capture(printer, names, mode);
    if (settings->Flags & PD_RETURNDC) {
        auto* job_printer = new QPrinter(QPrinter::HighResolution);
        qt_print_apply(job_printer, names, mode);
        settings->hDC = qt_dc_create_for_printer(job_printer);
    }
    return TRUE;
}
