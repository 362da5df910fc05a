#include "platform/qt/qt_dc.h"

#include <QPaintDevice>
#include <QPainter>

#include "platform/gdi/dc.h"
#include "platform/qt/qt_dc_backend.h"

namespace {

constexpr int kWindowDpi = 96;

// A backend on a painter someone else began: it leaves the painter's own
// state as it found it.
class BorrowedPainterBackend final : public QtPainterBackend {
public:
    BorrowedPainterBackend(QPainter* painter, int dpi_x, int dpi_y) : QtPainterBackend(painter, dpi_x, dpi_y) {
        painter_->save();
        prepare_painter();
    }
    ~BorrowedPainterBackend() override {
        flush();
        if (painter_->isActive()) painter_->restore();
    }
};

// Windows paints its windows at 96 dpi whatever the screen; an image or
// other device keeps the resolution it states.
int dpi_of(const QPainter* painter, bool horizontal) {
    const QPaintDevice* device = painter->device();
    if (!device || device->devType() == QInternal::Widget) return kWindowDpi;
    const int dpi = horizontal ? device->logicalDpiX() : device->logicalDpiY();
    return dpi > 0 ? dpi : kWindowDpi;
}

}  // namespace

HDC qt_dc_create(QPainter* painter) {
    if (!painter || !painter->isActive()) return nullptr;
    return dc_create(std::make_unique<BorrowedPainterBackend>(painter, dpi_of(painter, true), dpi_of(painter, false)));
}

void qt_dc_destroy(HDC dc) { dc_destroy(dc); }
