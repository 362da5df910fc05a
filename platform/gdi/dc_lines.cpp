// The current position and lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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

// The runs of a styled pen in pixels, on and off by turns, as a 96 dpi
// screen shows them.
struct PenPattern {
    int runs[6];
    int count;
    int period;
};

const PenPattern* pattern_of(int style) {
    static const PenPattern kDash{{18, 6}, 2, 24};
    static const PenPattern kDot{{3, 3}, 2, 6};
    static const PenPattern kDashDot{{9, 6, 3, 6}, 4, 24};
    static const PenPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};
    switch (style) {
        case PS_DASH: return &kDash;
        case PS_DOT: return &kDot;
        case PS_DASHDOT: return &kDashDot;
        case PS_DASHDOTDOT: return &kDashDotDot;
        default: return nullptr;
    }
}

// Which pixels of a styled line are painted, counted along the line's major
// axis from the device origin, so that the short segments of a curve join
// into one even pattern (dots: runs of three on and three off).
bool pattern_on(const PenPattern& pattern, long long major) {
    long long at = major % pattern.period;
    if (at < 0) at += pattern.period;
    for (int i = 0; i < pattern.count; ++i) {
        if (at < pattern.runs[i]) return i % 2 == 0;
        at -= pattern.runs[i];
    }
    return false;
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

// A one-pixel styled line, handed to the device as its painted runs: each a
// straight piece of pixels of the solid line with the same ends, so the
// pattern never strays from where the solid line would be.
void styled_line(DcBackend& device, const PenPattern& pattern, POINT from, POINT to, COLORREF colour) {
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
        if (x_major)
            return POINT{static_cast<LONG>(from.x + along), static_cast<LONG>(from.y + minor_offset(dy, steps, i))};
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
        if (!pattern_on(pattern, x_major ? p.x : p.y)) {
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

// Where a geometric pen's user style stands along a path: which length and
// how far into it. A LineTo starts the style afresh; a Polyline carries it
// from one segment to the next, so the dashes run along the whole curve.
struct DashPhase {
    int index = 0;
    double into = 0;
};

// A segment in a geometric pen's user style: the on lengths painted, in
// device pixels scaled from the logical lengths.
void dashed_line(HDC__& dc, const HPEN__& pen, POINT from, POINT to, int width, DashPhase& phase) {
    const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
    const double length = std::hypot(dx, dy);
    double lengths[kMostDashes];
    double period = 0;
    for (int i = 0; i < pen.dash_count; ++i) {
        lengths[i] = std::max(0, dc_length_to_device_x(dc, pen.dashes[i]));
        period += lengths[i];
    }
    // A style that comes to nothing on this device, or a line beyond any
    // device, is drawn solid.
    if (period < 1 || length > kLongestDottedLine) {
        dc.backend->line(from, to, pen.colour, width);
        return;
    }
    auto at = [&](double along) {
        return POINT{static_cast<LONG>(std::lround(from.x + dx * along / length)),
                     static_cast<LONG>(std::lround(from.y + dy * along / length))};
    };
    double done = 0;
    while (done < length) {
        const double left_in_dash = lengths[phase.index] - phase.into;
        const double step = std::min(left_in_dash, length - done);
        if (phase.index % 2 == 0 && step > 0) dc.backend->line(at(done), at(done + step), pen.colour, width);
        done += step;
        phase.into += step;
        if (phase.into >= lengths[phase.index]) {
            phase.into = 0;
            phase.index = (phase.index + 1) % pen.dash_count;
        }
    }
}

// One segment in device units with a pen of the context, `width` pixels wide.
void pen_line(HDC__& record, const HPEN__& pen, int width, POINT from, POINT to, DashPhase& phase) {
    if (pen.dash_count > 0) {
        dashed_line(record, pen, from, to, width, phase);
        return;
    }
    // As on Windows, a styled cosmetic pen wider than a pixel draws solid.
    const PenPattern* pattern = pattern_of(pen.style);
    if (pattern && width == 1 && (from.x != to.x || from.y != to.y))
        styled_line(*record.backend, *pattern, from, to, pen.colour);
    else record.backend->line(from, to, pen.colour, width);
}

}  // namespace

BOOL LineTo(HDC dc, int x, int y) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    if (GdiSlot* pen = gdi_lookup(record->pen, GdiKind::Pen)) {
        DashPhase phase;
        pen_line(*record, pen->pen, device_pen_width(*record, pen->pen),
                 dc_to_device(*record, record->position.x, record->position.y), dc_to_device(*record, x, y), phase);
    }
    record->position = {x, y};
    if (record->log) record->log->add("LineTo(%d,%d)", x, y);
    return TRUE;
}

// Segments from each point to the next, the current position untouched;
// the recorder logs the points as "Polyline(n:x,y x,y ...)".
BOOL Polyline(HDC dc, const POINT* points, int count) {
    HDC__* record = dc_lookup(dc);
    if (!record || !points || count < 2) {
        if (record && record->log) record->log->add("Polyline(%d) -> FALSE", count);
        return FALSE;
    }
    if (GdiSlot* pen = gdi_lookup(record->pen, GdiKind::Pen)) {
        const int width = device_pen_width(*record, pen->pen);
        DashPhase phase;
        POINT from = dc_to_device(*record, points[0].x, points[0].y);
        for (int i = 1; i < count; ++i) {
            const POINT to = dc_to_device(*record, points[i].x, points[i].y);
            pen_line(*record, pen->pen, width, from, to, phase);
            from = to;
        }
    }
    if (record->log) {
        std::string text = "Polyline(" + std::to_string(count) + ":";
        for (int i = 0; i < count; ++i)
            text += (i ? " " : "") + std::to_string(points[i].x) + "," + std::to_string(points[i].y);
        record->log->add("%s)", text.c_str());
    }
    return TRUE;
}
