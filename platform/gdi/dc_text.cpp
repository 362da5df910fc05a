// Fonts as the device realises them, text metrics and text output.
#include <cstring>

#include "platform/gdi/call_log.h"
#include "platform/gdi/cp932.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_handles.h"

namespace {

constexpr int kStockFontPixels = 16;  // at 96 dpi
constexpr int kReferenceDpi = 96;
constexpr BYTE kShiftJisCharset = 128;
constexpr BYTE kSwissFamily = 2 << 4;
constexpr BYTE kVariablePitchFlag = 0x01;  // set for a proportional font
constexpr BYTE kTrueTypeFlags = 0x02 | 0x04;

// Rounds to the nearest pixel: at 144 dpi, (16 * 144 + 48) / 96 = 24.
int stock_font_pixels(const HDC__& dc) { return (kStockFontPixels * dc.dpi_y + kReferenceDpi / 2) / kReferenceDpi; }

// Stock fonts are device fonts: never monospace, whatever their bits say.
bool is_monospace(const HFONT__& font) {
    if (font.stock) return false;
    // The low two bits hold the pitch and the high nibble the family, so either a fixed pitch or
    // the modern family makes the font monospace.
    return (font.pitch_and_family & 0x03) == FIXED_PITCH || (font.pitch_and_family & 0xF0) == FF_MODERN;
}

// A weight of zero or below reads as normal.
int font_weight(const HFONT__& font) { return font.weight > 0 ? font.weight : FW_NORMAL; }

// A handle that names no live font reads as the system font.
const HFONT__& selected_font(const HDC__& dc) {
    // The fallback is flagged stock, so it realises at the stock pixel size.
    static const HFONT__ kFallback{0, 0, FW_NORMAL, false, false, false, 0, 0, 0, true, {}};
    const GdiSlot* font = gdi_lookup(dc.font, GdiKind::Font);
    return font ? font->font : kFallback;
}

// The height is a logical length; the device realises a whole number of
// pixels, never fewer than one. Stock fonts are device fonts and keep their
// pixel size under any mapping.
DeviceFont device_font(const HDC__& dc, const HFONT__& font) {
    DeviceFont request{};
    request.weight = font_weight(font);
    request.italic = font.italic;
    request.monospace = is_monospace(font);
    if (font.stock || font.height == 0) {
        request.height = stock_font_pixels(dc);
        return request;
    }
    // A negative height asks for the character height and sets em_height; the magnitude is scaled
    // by the y extents, so height -40 with window cy 1000 and viewport cy 250 asks for 10 pixels.
    const int logical = font.height < 0 ? -font.height : font.height;
    request.height = dc_length_to_device_y(dc, logical);
    // Under the same 1:4 scale a height of 1 rounds to 0 pixels and is raised to 1.
    if (request.height < 1) request.height = 1;
    request.em_height = font.height < 0;
    return request;
}

}  // namespace

// Asks the backend for the font only when font_realized is false; SetMapMode, the extent calls and
// selecting another font clear it, so calling this before measuring or drawing keeps the backend's
// font in step with the context.
const DeviceFontMetrics& dc_realized_font(HDC__& dc) {
    if (!dc.font_realized) {
        dc.font_metrics = dc.backend->select_font(device_font(dc, selected_font(dc)));
        dc.font_realized = true;
    }
    return dc.font_metrics;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    HDC__* record = dc_lookup(dc);
    if (!record || !metrics) return FALSE;
    const DeviceFontMetrics& device = dc_realized_font(*record);
    const HFONT__& font = selected_font(*record);

    TEXTMETRICA& tm = *metrics;
    tm = TEXTMETRICA{};
    // Device metrics go back through the inverse scale, so a realised height of 10 pixels at 1:4
    // reports tmHeight 40.
    tm.tmHeight = dc_length_to_logical_y(*record, device.height);
    tm.tmAscent = dc_length_to_logical_y(*record, device.ascent);
    tm.tmDescent = dc_length_to_logical_y(*record, device.descent);
    tm.tmInternalLeading = dc_length_to_logical_y(*record, device.internal_leading);
    tm.tmAveCharWidth = dc_length_to_logical_x(*record, device.ave_char_width);
    tm.tmMaxCharWidth = dc_length_to_logical_x(*record, device.max_char_width);
    tm.tmWeight = font_weight(font);
    tm.tmDigitizedAspectX = record->dpi_x;
    tm.tmDigitizedAspectY = record->dpi_y;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFC;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = font.italic ? 1 : 0;
    // A monospace font reports the modern family with the variable-pitch bit clear, any other the
    // swiss family with it set; both carry the TrueType bits.
    tm.tmPitchAndFamily =
        static_cast<BYTE>((is_monospace(font) ? FF_MODERN : kSwissFamily | kVariablePitchFlag) | kTrueTypeFlags);
    tm.tmCharSet = kShiftJisCharset;
    if (record->log) record->log->add("GetTextMetricsA() -> tmHeight=%d", static_cast<int>(tm.tmHeight));
    return TRUE;
}

// The text's cell in logical units: its width in the realised font by the
// cell height.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    HDC__* record = dc_lookup(dc);
    if (!record || !size || length < 0 || (!text && length > 0)) return FALSE;
    const DeviceFontMetrics& device = dc_realized_font(*record);
    // A null text is accepted only with length 0 and is measured as empty.
    const std::u16string decoded = decode_cp932(text ? text : "", length);
    const int width = record->backend->text_width(decoded.data(), static_cast<int>(decoded.size()));
    size->cx = dc_length_to_logical_x(*record, width);
    // The height reported is the realised font's cell height, whatever the text holds.
    size->cy = dc_length_to_logical_y(*record, device.height);
    if (record->log)
        record->log->add("GetTextExtentPoint32A(%s,%d) -> %d,%d", quoted_bytes(text ? text : "", length).c_str(),
                         length, static_cast<int>(size->cx), static_cast<int>(size->cy));
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    // A null text or a negative length draws nothing, returns FALSE and is logged as NULL.
    const BOOL ok = text != nullptr && length >= 0;
    if (ok) {
        // Called for its side effect: the backend must hold the realised font before it draws.
        dc_realized_font(*record);
        const std::u16string decoded = decode_cp932(text, length);
        record->backend->text(dc_to_device(*record, x, y), decoded.data(), static_cast<int>(decoded.size()));
    }
    if (record->log)
        record->log->add("TextOutA(%d,%d,%s,%d)%s", x, y, ok ? quoted_bytes(text, length).c_str() : "NULL", length,
                         ok ? "" : " -> FALSE");
    return ok;
}
