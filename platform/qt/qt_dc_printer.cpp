// Printer device contexts: a QPrinter that the context owns, painted on
// between StartDocA and EndDoc.
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_dc_backend.h"

namespace {

class PrinterBackend final : public QtPainterBackend {
public:
    explicit PrinterBackend(QPrinter* printer)
        : QtPainterBackend(&painter_storage_, printer->logicalDpiX(), printer->logicalDpiY()), printer_(printer) {
        // A page keeps its lines as lines: a PDF scales them, a printer's
        // own resolution makes its pixels.
        pixel_lines_ = false;
    }

    // A context deleted in the middle of a document abandons the job, as
    // DeleteDC does without EndDoc.
    ~PrinterBackend() override {
        if (painter_storage_.isActive()) {
            flush();
            printer_->abort();
            painter_storage_.end();
        }
    }

    int device_caps(int index) const override {
        switch (index) {
            case kCapsHorzRes: return printer_->width();
            case kCapsVertRes: return printer_->height();
            default: return QtPainterBackend::device_caps(index);
        }
    }

    int start_doc(const char* name) override {
        if (painter_storage_.isActive()) return -1;
        printer_->setDocName(QString::fromLocal8Bit(name));
        if (!painter_storage_.begin(printer_.get())) return -1;
        prepare_painter();
        pages_started_ = 0;
        return 1;
    }

    // Beginning to paint opened the first page; every later one is new.
    int start_page() override {
        if (!painter_storage_.isActive()) return -1;
        if (pages_started_ > 0 && !printer_->newPage()) return -1;
        ++pages_started_;
        return 1;
    }

    int end_page() override {
        if (!painter_storage_.isActive()) return -1;
        flush();
        return 1;
    }

    int end_doc() override {
        if (!painter_storage_.isActive()) return -1;
        flush();
        return painter_storage_.end() ? 1 : -1;
    }

private:
    QPainter painter_storage_;
    std::unique_ptr<QPrinter> printer_;
    int pages_started_ = 0;
};

}  // namespace

HDC qt_dc_create_for_printer(QPrinter* printer) {
    if (!printer) return nullptr;
    return dc_create(std::make_unique<PrinterBackend>(printer));
}
