// The current position and lines.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_handles.h"

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    if (previous) *previous = record->position;
    record->position = {x, y};
    if (record->log) record->log->add("MoveToEx(%d,%d)", x, y);
    return TRUE;
}

// Width 0 is one device pixel whatever the mapping; a wider pen scales with
// the mapping like any other logical length.
static int device_pen_width(const HDC__& dc, const HPEN__& pen) {
    if (pen.width == 0) return 1;
    const int pixels = dc_length_to_device_x(dc, pen.width);
    return pixels < 1 ? 1 : pixels;
}

namespace {

// Which pixels of a dotted line are painted: runs of three on and three off,
// counted along the line's major axis from the device origin, so that the
// short segments of a curve join into one even dotting.
bool dot_on(long long major) {
    const long long run = major >= 0 ? major / 3 : (major - 2) / 3;
    return run % 2 == 0;
}

// Longer lines lie far outside any device and are drawn solid rather than
// walked pixel by pixel.
constexpr long long kLongestDottedLine = 1 << 16;

// A one-pixel dotted line, handed to the device as its painted runs.
void dotted_line(DcBackend& device, POINT from, POINT to, COLORREF colour) {
    const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    if (steps > kLongestDottedLine) {
        device.line(from, to, colour, 1);
        return;
    }
    auto pixel = [&](long long i) {
        // The pixel nearest the exact line at step i.
        auto along = [&](long long delta) {
            const long long n = delta * i;
            return n >= 0 ? (2 * n + steps) / (2 * steps) : -((-2 * n + steps) / (2 * steps));
        };
        return POINT{static_cast<LONG>(from.x + along(dx)), static_cast<LONG>(from.y + along(dy))};
    };
    long long run_start = -1;
    for (long long i = 0; i <= steps; ++i) {
        const POINT p = pixel(i);
        const bool on = i < steps && dot_on(x_major ? p.x : p.y);
        if (on && run_start < 0) run_start = i;
        if (!on && run_start >= 0) {
            device.line(pixel(run_start), p, colour, 1);
            run_start = -1;
        }
    }
}

}  // namespace

BOOL LineTo(HDC dc, int x, int y) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    const POINT from = dc_to_device(*record, record->position.x, record->position.y);
    const POINT to = dc_to_device(*record, x, y);
    if (GdiSlot* pen = gdi_lookup(record->pen, GdiKind::Pen)) {
        const int width = device_pen_width(*record, pen->pen);
        // As on Windows, a styled pen wider than a pixel draws solid.
        if (pen->pen.style == PS_DOT && width == 1 && (from.x != to.x || from.y != to.y))
            dotted_line(*record->backend, from, to, pen->pen.colour);
        else
            record->backend->line(from, to, pen->pen.colour, width);
    }
    record->position = {x, y};
    if (record->log) record->log->add("LineTo(%d,%d)", x, y);
    return TRUE;
}
