// PrintDlgA on Qt: the print dialog and the printer set-up dialog.
//
// hDevNames and hDevMode are blocks of this layer: the first names the
// printer (empty for printing to a PDF file) and the output file, the second
// holds the page and job settings. PrintDlgA fills them when the user
// confirms and starts the next dialog from them.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <string>

#include "platform/win32.h"

struct PrintDeviceNames {
    std::string printer_name;  // empty: print to a PDF file
    std::string output_file;
};

struct PrintDeviceMode {
    QPageSize page_size{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    bool collate = true;
    QPrinter::ColorMode colour_mode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

// The layer's blocks behind the handles; null for a handle that is not one.
PrintDeviceNames* qt_print_device_names(HGLOBAL block);
PrintDeviceMode* qt_print_device_mode(HGLOBAL block);

// New blocks, owned by the record they are put in for the rest of the run.
HGLOBAL qt_print_new_device_names();
HGLOBAL qt_print_new_device_mode();

// Configures a printer from the blocks (either may be null).
void qt_print_apply(QPrinter* printer, const PrintDeviceNames* names, const PrintDeviceMode* mode);

// Reads the printer's settings, as a dialog left them, into the blocks.
void qt_print_capture(const QPrinter& printer, PrintDeviceNames* names, PrintDeviceMode* mode);
