// A Qt device context on a white image, for looking at pixels.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_dc.h"

struct ImageDc {
    ImageDc(int width, int height, QColor background = Qt::white) : image(width, height, QImage::Format_RGB32) {
        image.fill(background);
        painter.begin(&image);
        dc = qt_dc_create(&painter);
    }
    ~ImageDc() { finish(); }
    // Ends the context and the painter, so the image holds every pixel.
    const QImage& finish() {
        if (dc) qt_dc_destroy(dc);
        dc = nullptr;
        if (painter.isActive()) painter.end();
        return image;
    }
    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
    QPainter painter;
    HDC dc = nullptr;
};

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
