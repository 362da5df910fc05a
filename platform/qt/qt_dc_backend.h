// The device behind a Qt device context: a QPainter, drawn on in device
// pixels with no antialiasing on lines.
//
// A one-pixel line on a screen or an image is laid down pixel by pixel as
// GDI rasterizes it, in runs of pixels that each cover one pixel of the
// painter's coordinates, so a scaled screen shows them as heavy as at 96 dpi.
// Wider lines, and every line on a printer, go to the painter as lines.
//
// Drawing is batched: consecutive runs or lines of one pen go to the painter
// in one call, flushed whenever the pen changes, text is drawn, a page ends
// or the context goes away. The painter's pen is set only when the colour or
// width really changes.
#pragma once

#include <QBrush>
#include <QFont>
#include <QLine>
#include <QPen>
#include <QRect>
#include <vector>

#include "platform/gdi/dc_backend.h"

class QPainter;

class QtPainterBackend : public DcBackend {
public:
    // `dpi` overrides the painter device's resolution when positive.
    QtPainterBackend(QPainter* painter, int dpi_x, int dpi_y);
    ~QtPainterBackend() override;

    int device_caps(int index) const override;
    DeviceFontMetrics select_font(const DeviceFont& font) override;
    void line(POINT from, POINT to, COLORREF colour, int width) override;
    void text(POINT at, const char16_t* text, int length) override;
    int text_width(const char16_t* text, int length) override;
    int start_doc(const char* name) override;
    int start_page() override;
    int end_page() override;
    int end_doc() override;

    // Memory contexts and copies (qt_dc_memory.cpp).
    void fill(const RECT& area, COLORREF colour) override;
    void set_text_colour(COLORREF colour) override;
    std::unique_ptr<DcBackend> create_compatible() override;
    std::shared_ptr<BitmapSurface> create_bitmap(int width, int height) override;
    bool copy_from(DcBackend& source, POINT from, POINT at, SIZE size) override;

    // Draws the lines still waiting in the batch.
    void flush();

protected:
    // Puts the painter into the state the context draws in: aliased lines.
    void prepare_painter();
    QPainter* painter_;
    int dpi_x_;
    int dpi_y_;
    // One-pixel lines as pixel runs; a printer draws them as lines.
    bool pixel_lines_ = true;

private:
    struct CachedPen {
        COLORREF colour = 0;
        int width = -1;
        QPen pen;
        QBrush brush;  // the same colour, for pixel runs
    };
    static constexpr int kPenCacheSize = 8;

    void use_pen(COLORREF colour, int width);
    const CachedPen& pen_for(COLORREF colour, int width);
    void add_pixel_runs(POINT from, POINT to);

    std::vector<QLine> batch_;
    std::vector<QRect> runs_;  // the batch when its pen draws pixel runs
    const QBrush* runs_brush_ = nullptr;
    QRect bounds_;  // the painter's coordinates that reach the device
    COLORREF batch_colour_ = 0;
    int batch_width_ = 0;
    bool painter_pen_known_ = false;  // the painter holds the batch's pen
    // QPens made once and handed to the painter by reference: a chart
    // switches among a handful of colours thousands of times.
    CachedPen pens_[kPenCacheSize];
    int next_pen_slot_ = 0;
    QFont font_;
    int font_ascent_ = 0;
    int font_cell_ = 0;
    COLORREF text_colour_ = 0;
};

// The font a cell height asks for: the largest pixel size whose cell fits.
QFont qt_font_for_cell(const DeviceFont& font, DeviceFontMetrics* metrics);
