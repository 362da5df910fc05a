#include "platform/qt/qt_dc_backend.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kMonospaceFamily = "DejaVu Sans Mono";
constexpr const char* kSansFamily = "DejaVu Sans";
// The largest em the realised font gets. Qt's metrics hold up to an ascent
// of 16383 px (DejaVu's is 0.93 em); above that they wrap to negative
// values, and far above it Qt falls back to its default size. A larger cell
// gets this em, with the cell still reported as asked.
constexpr int kLargestEm = 16384;

QColor colour_of(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

QFont base_font(const DeviceFont& font) {
    QFont qfont(font.monospace ? kMonospaceFamily : kSansFamily);
    qfont.setStyleHint(font.monospace ? QFont::TypeWriter : QFont::SansSerif);
    qfont.setFixedPitch(font.monospace);
    qfont.setWeight(static_cast<QFont::Weight>(font.weight < 1 ? 400 : font.weight > 1000 ? 1000 : font.weight));
    qfont.setItalic(font.italic);
    qfont.setKerning(false);
    return qfont;
}

int cell_of(QFont& qfont, int pixel_size) {
    qfont.setPixelSize(pixel_size);
    const QFontMetrics metrics(qfont);
    return metrics.ascent() + metrics.descent();
}

}  // namespace

// Windows sizes a font by its cell (ascent plus descent); Qt by its em.
// The realised cell is exactly the requested whole number of pixels, with
// the glyphs of the largest em that fits sitting on its baseline.
QFont qt_font_for_cell(const DeviceFont& font, DeviceFontMetrics* metrics) {
    QFont qfont = base_font(font);
    int cell = font.height < 1 ? 1 : font.height;
    int size;
    if (font.em_height) {
        size = std::min(cell, kLargestEm);
        cell = cell_of(qfont, size);
    } else {
        // DejaVu's cell is 1.17 em: start there and step to the largest em
        // that fits, within the range where the metrics grow with the size.
        size = static_cast<int>(std::clamp<long long>(cell * 100LL / 117, 1, kLargestEm));
        while (size < kLargestEm && cell_of(qfont, size + 1) <= cell) ++size;
        while (size > 1 && cell_of(qfont, size) > cell) --size;
    }
    qfont.setPixelSize(size);
    const QFontMetrics qmetrics(qfont);
    metrics->height = cell;
    metrics->descent = qmetrics.descent() < cell ? qmetrics.descent() : 0;
    metrics->ascent = cell - metrics->descent;
    metrics->internal_leading = cell > size ? cell - size : 0;
    metrics->ave_char_width = qmetrics.averageCharWidth();
    metrics->max_char_width = qmetrics.maxWidth();
    return qfont;
}

QtPainterBackend::QtPainterBackend(QPainter* painter, int dpi_x, int dpi_y)
    : painter_(painter), dpi_x_(dpi_x), dpi_y_(dpi_y) {
    batch_.reserve(4096);
    runs_.reserve(4096);
}

QtPainterBackend::~QtPainterBackend() = default;

void QtPainterBackend::prepare_painter() {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrush(Qt::NoBrush);
    painter_pen_known_ = false;
    // Pixels outside the device are never laid down, however far a line
    // reaches; a painter that cannot be inverted gets none at all. The
    // bounds may be generous: a device's size is in its own pixels or in
    // those of the painter, depending on its kind.
    const QPaintDevice* device = painter_->device();
    bounds_ = QRect();
    bool invertible = false;
    const QTransform inverse = painter_->worldTransform().inverted(&invertible);
    if (device && invertible) {
        const int ratio = static_cast<int>(std::ceil(std::max(1.0, device->devicePixelRatio())));
        const QRectF area(0, 0, static_cast<qreal>(device->width()) * ratio,
                          static_cast<qreal>(device->height()) * ratio);
        bounds_ = inverse.mapRect(area).toAlignedRect();
    }
}

int QtPainterBackend::device_caps(int index) const {
    const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
    switch (index) {
        case LOGPIXELSX: return dpi_x_;
        case LOGPIXELSY: return dpi_y_;
        case kCapsHorzRes: return device ? device->width() : 0;
        case kCapsVertRes: return device ? device->height() : 0;
        default: return 0;
    }
}

DeviceFontMetrics QtPainterBackend::select_font(const DeviceFont& font) {
    DeviceFontMetrics metrics{};
    font_ = qt_font_for_cell(font, &metrics);
    font_ascent_ = metrics.ascent;
    font_cell_ = metrics.height;
    return metrics;
}

// Cosmetic: the width is already in device pixels. A square cap paints
// both ends of a one-pixel line; line() has already cut off the last pixel.
const QtPainterBackend::CachedPen& QtPainterBackend::pen_for(COLORREF colour, int width) {
    for (const CachedPen& cached : pens_) {
        if (cached.colour == colour && cached.width == width) return cached;
    }
    CachedPen& slot = pens_[next_pen_slot_];
    next_pen_slot_ = (next_pen_slot_ + 1) % kPenCacheSize;
    slot.colour = colour;
    slot.width = width;
    slot.pen = QPen(colour_of(colour));
    slot.pen.setCosmetic(true);
    slot.pen.setWidth(width <= 1 ? 0 : width);
    slot.pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    slot.pen.setJoinStyle(Qt::RoundJoin);
    slot.brush = QBrush(colour_of(colour));
    return slot;
}

void QtPainterBackend::use_pen(COLORREF colour, int width) {
    if (colour == batch_colour_ && width == batch_width_ && painter_pen_known_) return;
    flush();
    batch_colour_ = colour;
    batch_width_ = width;
    const CachedPen& cached = pen_for(colour, width);
    painter_->setPen(cached.pen);
    runs_brush_ = &cached.brush;
    painter_pen_known_ = true;
}

// Qt's aliased lines leave out one end pixel, but which one depends on the
// direction. A one-pixel line here is drawn with both ends painted to a
// point one step short of its end, so that, as with LineTo, its start is
// always painted and its end never, in every direction.
static QPoint one_step_short(POINT from, POINT to) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    auto scaled = [steps](long long delta) {
        const __int128 n = static_cast<__int128>(delta) * (steps - 1);
        return static_cast<long long>(n >= 0 ? (2 * n + steps) / (2 * steps) : -((-2 * n + steps) / (2 * steps)));
    };
    return QPoint(static_cast<int>(from.x + scaled(dx)), static_cast<int>(from.y + scaled(dy)));
}

// GDI's pixels for a one-pixel line: one pixel per step along the major
// axis, from the start up to but not including the end, each on the minor
// coordinate nearest the true line. Where the line passes exactly halfway
// between two pixels GDI takes the one of the lower coordinate: the upper
// one on a mostly horizontal line, the left one on a mostly vertical line,
// whichever way the line runs (dotted lines pick their pixels by the same
// rule). Pixels of one minor coordinate leave as one run.
void QtPainterBackend::add_pixel_runs(POINT from, POINT to) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long n = x_major ? std::llabs(dx) : std::llabs(dy);  // steps, one pixel each
    const long long m = x_major ? std::llabs(dy) : std::llabs(dx);
    const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const long long minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const long long major0 = x_major ? from.x : from.y;
    const long long minor0 = x_major ? from.y : from.x;
    const long long major_low = x_major ? bounds_.left() : bounds_.top();
    const long long major_high = x_major ? bounds_.right() : bounds_.bottom();
    const long long minor_low = x_major ? bounds_.top() : bounds_.left();
    const long long minor_high = x_major ? bounds_.bottom() : bounds_.right();

    // The steps whose pixels fall inside the bounds along the major axis.
    long long first = major_step > 0 ? major_low - major0 : major0 - major_high;
    long long last = major_step > 0 ? major_high - major0 : major0 - major_low;
    first = std::max(first, 0LL);
    last = std::min(last, n - 1);
    if (first > last) return;

    // Pixel i sits k(i) = floor((2 m i + n - bias) / 2n) minor steps away:
    // rounded to nearest, halves back towards the start with bias 1 and on
    // away from it with bias 0, so towards the lower coordinate either way.
    const long long bias = minor_step > 0 ? 1 : 0;
    const long long two_n = 2 * n;
    long long minor = minor0;
    long long remainder = n - bias;
    if (first > 0) {  // the line starts outside the bounds
        const __int128 start = static_cast<__int128>(2 * m) * first + n - bias;
        minor += minor_step * static_cast<long long>(start / two_n);
        remainder = static_cast<long long>(start % two_n);
    }
    auto add_run = [&](long long run_first, long long run_last) {
        if (minor < minor_low || minor > minor_high) return;
        const long long a = major0 + major_step * run_first;
        const long long b = major0 + major_step * run_last;
        const int low = static_cast<int>(std::min(a, b));
        const int length = static_cast<int>(std::llabs(b - a) + 1);
        const int at = static_cast<int>(minor);
        runs_.push_back(x_major ? QRect(low, at, length, 1) : QRect(at, low, 1, length));
    };
    long long run_first = first;
    for (long long i = first + 1; i <= last; ++i) {
        remainder += 2 * m;
        if (remainder < two_n) continue;
        remainder -= two_n;
        add_run(run_first, i - 1);
        minor += minor_step;
        run_first = i;
    }
    add_run(run_first, last);
}

void QtPainterBackend::line(POINT from, POINT to, COLORREF colour, int width) {
    if (!painter_->isActive()) return;
    if (from.x == to.x && from.y == to.y) return;  // nothing: its only pixel is the end point
    use_pen(colour, width);
    if (width <= 1 && pixel_lines_) {
        add_pixel_runs(from, to);
    } else if (width <= 1) {
        batch_.emplace_back(QPoint(from.x, from.y), one_step_short(from, to));
    } else {
        batch_.emplace_back(from.x, from.y, to.x, to.y);
    }
}

void QtPainterBackend::flush() {
    if (batch_.empty() && runs_.empty()) return;
    if (painter_->isActive() && !runs_.empty()) {
        // Filled rectangles without an outline: exactly the run's pixels.
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(*runs_brush_);
        painter_->drawRects(runs_.data(), static_cast<int>(runs_.size()));
        painter_->setBrush(Qt::NoBrush);
        painter_pen_known_ = false;
    }
    if (painter_->isActive() && !batch_.empty()) painter_->drawLines(batch_.data(), static_cast<int>(batch_.size()));
    batch_.clear();
    runs_.clear();
}

int QtPainterBackend::text_width(const char16_t* text, int length) {
    return QFontMetrics(font_).horizontalAdvance(QString::fromUtf16(text, length));
}

void QtPainterBackend::text(POINT at, const char16_t* text, int length) {
    if (!painter_->isActive()) return;
    flush();
    const QString string = QString::fromUtf16(text, length);
    painter_->setFont(font_);
    const int width = QFontMetrics(font_).horizontalAdvance(string);
    painter_->fillRect(at.x, at.y, width, font_cell_, Qt::white);
    painter_->setPen(colour_of(text_colour_));
    painter_pen_known_ = false;
    painter_->drawText(at.x, at.y + font_ascent_, string);
}

// A screen or image context has no documents.
int QtPainterBackend::start_doc(const char*) { return -1; }
int QtPainterBackend::start_page() { return -1; }
int QtPainterBackend::end_page() {
    flush();
    return -1;
}
int QtPainterBackend::end_doc() { return -1; }
