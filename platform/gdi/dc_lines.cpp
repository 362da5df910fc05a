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

// Step i's offset along the minor axis of a line that moves `delta` there
// in `steps` major steps: the nearest whole offset, and exactly halfway the
// lower one, the rule solid one-pixel lines follow on every device.
long long minor_offset(long long delta, long long steps, long long i) {
    const long long twice = 2 * delta * i - steps;  // ceil(twice / 2 steps)
    const long long denominator = 2 * steps;
    return twice >= 0 ? (twice + denominator - 1) / denominator : -((-twice) / denominator);
}

// A one-pixel dotted line, handed to the device as its painted runs: each a
// straight piece of pixels of the solid line with the same ends, so the dots
// never stray from where the solid line would be.
void dotted_line(DcBackend& device, POINT from, POINT to, COLORREF colour) {
    const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    if (steps > kLongestDottedLine) {
        device.line(from, to, colour, 1);
        return;
    }
    const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    auto pixel = [&](long long i) {
        const long long along = major_step * i;
        if (x_major) return POINT{static_cast<LONG>(from.x + along), static_cast<LONG>(from.y + minor_offset(dy, steps, i))};
        return POINT{static_cast<LONG>(from.x + minor_offset(dx, steps, i)), static_cast<LONG>(from.y + along)};
    };
    auto minor_of = [&](POINT p) { return x_major ? p.y : p.x; };
    // A run is painted as the axis-parallel line from its first pixel to one
    // step past its last, which paints exactly those pixels.
    auto paint = [&](POINT first, POINT last) {
        POINT past = last;
        (x_major ? past.x : past.y) += static_cast<LONG>(major_step);
        device.line(first, past, colour, 1);
    };
    bool in_run = false;
    POINT first{}, last{};
    for (long long i = 0; i < steps; ++i) {
        const POINT p = pixel(i);
        if (!dot_on(x_major ? p.x : p.y)) {
            if (in_run) paint(first, last);
            in_run = false;
            continue;
        }
        if (in_run && minor_of(p) != minor_of(last)) {
            paint(first, last);
            in_run = false;
        }
        if (!in_run) first = p;
        in_run = true;
        last = p;
    }
    if (in_run) paint(first, last);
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
