// The dialog font and the conversion of dialog units to pixels.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include "platform/qt/qt_dialog.h"

namespace {

constexpr int kSystemFontCellHeight = 16;  // pixels, the system font's cell on a 96-dpi screen

// Rounds a * b / c to the nearest integer, halves away from zero, as the
// platform's dialog-unit conversion does.
int mul_div(int a, int b, int c) {
    long long product = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

QFont dialog_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // The largest pixel size whose cell still fits the system font's height.
    for (int pixels = kSystemFontCellHeight; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= kSystemFontCellHeight) break;
    }
    return font;
}

DialogBaseUnits dialog_base_units(const QFont& font) {
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average of the 52 letters, rounded to a whole pixel.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect dialog_rect_to_pixels(int x, int y, int width, int height, DialogBaseUnits units) {
    return QRect(mul_div(x, units.x, 4), mul_div(y, units.y, 8), mul_div(width, units.x, 4),
                 mul_div(height, units.y, 8));
}
