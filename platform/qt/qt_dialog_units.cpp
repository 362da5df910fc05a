// The dialog font and the conversion of dialog units to pixels.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include "platform/gdi/int_math.h"
#include "platform/qt/qt_dialog.h"

namespace {

constexpr int kSystemFontCellHeight = 16;  // pixels, the system font's cell on a 96-dpi screen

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
    int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average of the 52 letters, rounded to a whole pixel.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect dialog_rect_to_pixels(int x, int y, int width, int height, DialogBaseUnits units) {
    return QRect(mul_div_round(x, units.x, 4), mul_div_round(y, units.y, 8), mul_div_round(width, units.x, 4),
                 mul_div_round(height, units.y, 8));
}
