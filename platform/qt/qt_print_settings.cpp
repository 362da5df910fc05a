// The hDevNames / hDevMode blocks and their transfer to and from a QPrinter.
#include <set>

#include "platform/qt/qt_print.h"

namespace {

// Every block this layer has handed out; anything else is not ours to read.
std::set<const void*>& names_blocks() {
    // A function-local static is built on the first call, so the set exists before any block is
    // made, whatever the order of static initialisation.
    static std::set<const void*> blocks;
    return blocks;
}
std::set<const void*>& mode_blocks() {
    static std::set<const void*> blocks;
    return blocks;
}

}  // namespace

PrintDeviceNames* qt_print_device_names(HGLOBAL block) {
    // A handle is cast only once it is found in its own set. A null or foreign pointer, or a mode
    // block passed as names, yields null.
    return names_blocks().count(block) ? static_cast<PrintDeviceNames*>(block) : nullptr;
}

PrintDeviceMode* qt_print_device_mode(HGLOBAL block) {
    return mode_blocks().count(block) ? static_cast<PrintDeviceMode*>(block) : nullptr;
}

HGLOBAL qt_print_new_device_names() {
    // Blocks are never deleted or taken out of the set, so a handle stays valid for the rest of
    // the run.
    auto* block = new PrintDeviceNames;
    names_blocks().insert(block);
    return block;
}

HGLOBAL qt_print_new_device_mode() {
    auto* block = new PrintDeviceMode;
    mode_blocks().insert(block);
    return block;
}

void qt_print_apply(QPrinter* printer, const PrintDeviceNames* names, const PrintDeviceMode* mode) {
    if (names) {
        // An empty printer name selects PDF output, so the output file receives the job.
        if (names->printer_name.empty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
        } else {
            printer->setOutputFormat(QPrinter::NativeFormat);
            printer->setPrinterName(QString::fromStdString(names->printer_name));
        }
        printer->setOutputFileName(QString::fromStdString(names->output_file));
    }
    if (mode) {
        printer->setPageSize(mode->page_size);
        printer->setPageOrientation(mode->orientation);
        printer->setCopyCount(mode->copies);
        printer->setCollateCopies(mode->collate);
        printer->setColorMode(mode->colour_mode);
        printer->setDuplex(mode->duplex);
    }
}

void qt_print_capture(const QPrinter& printer, PrintDeviceNames* names, PrintDeviceMode* mode) {
    // Both blocks are written without a check, so neither may be null. The printer name is emptied
    // for PDF output so that applying the blocks again selects PDF.
    bool to_pdf = printer.outputFormat() == QPrinter::PdfFormat;
    names->printer_name = to_pdf ? std::string() : printer.printerName().toStdString();
    names->output_file = printer.outputFileName().toStdString();
    mode->page_size = printer.pageLayout().pageSize();
    mode->orientation = printer.pageLayout().orientation();
    mode->copies = printer.copyCount();
    mode->collate = printer.collateCopies();
    mode->colour_mode = printer.colorMode();
    mode->duplex = printer.duplex();
}
