// Memory device contexts on Qt: a bitmap is a QImage, a memory context a
// painter on the image selected into it, and BitBlt draws one image into
// another context.
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "platform/qt/qt_dc_backend.h"

namespace {

struct QtBitmap final : BitmapSurface {
    QImage image;
};

// Draws into whichever bitmap is selected; into nothing before the first.
class QtMemoryBackend final : public QtPainterBackend {
public:
    QtMemoryBackend(int dpi_x, int dpi_y) : QtPainterBackend(&own_painter_, dpi_x, dpi_y) {}
    ~QtMemoryBackend() override { release(); }

    bool select_bitmap(const std::shared_ptr<BitmapSurface>& surface) override {
        auto bitmap = std::dynamic_pointer_cast<QtBitmap>(surface);
        if (surface && !bitmap) return false;
        release();
        bitmap_ = std::move(bitmap);
        if (bitmap_ && own_painter_.begin(&bitmap_->image)) prepare_painter();
        return true;
    }

private:
    void release() {
        flush();
        if (own_painter_.isActive()) own_painter_.end();
        bitmap_.reset();
    }

    QPainter own_painter_;
    std::shared_ptr<QtBitmap> bitmap_;
};

QColor colour_of(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

}  // namespace

void QtPainterBackend::fill(const RECT& area, COLORREF colour) {
    if (!painter_->isActive()) return;
    flush();
    painter_->fillRect(QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)), colour_of(colour));
}

void QtPainterBackend::set_text_colour(COLORREF colour) { text_colour_ = colour; }

std::unique_ptr<DcBackend> QtPainterBackend::create_compatible() {
    return std::make_unique<QtMemoryBackend>(dpi_x_, dpi_y_);
}

// Uninitialised pixels are black, as a new bitmap's usually are on Windows.
std::shared_ptr<BitmapSurface> QtPainterBackend::create_bitmap(int width, int height) {
    auto bitmap = std::make_shared<QtBitmap>();
    bitmap->image = QImage(width, height, QImage::Format_RGB32);
    if (bitmap->image.isNull()) return nullptr;
    bitmap->image.fill(Qt::black);
    return bitmap;
}

// The source must draw into an image: a memory context.
bool QtPainterBackend::copy_from(DcBackend& source, POINT from, POINT at, SIZE size) {
    auto* qt_source = dynamic_cast<QtPainterBackend*>(&source);
    if (!qt_source || !painter_->isActive() || !qt_source->painter_->isActive()) return false;
    QPaintDevice* device = qt_source->painter_->device();
    if (!device || device->devType() != QInternal::Image) return false;
    if (size.cx <= 0 || size.cy <= 0) return true;
    qt_source->flush();
    flush();
    const QImage& image = *static_cast<QImage*>(device);
    painter_->drawImage(QRect(at.x, at.y, size.cx, size.cy), image, QRect(from.x, from.y, size.cx, size.cy));
    return true;
}
