// Mapping modes: MM_TEXT, where a logical unit is a device pixel, and
// MM_ISOTROPIC, where the window and viewport extents scale the picture with
// equal units on both axes.
#include <cstdlib>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/int_math.h"

namespace {

// In isotropic mode one logical unit must be as long on x as on y, on the
// device's own inches: the viewport extent whose unit comes out longer is
// shrunk to match the other, keeping its sign and never reaching zero.
void fit_isotropic(HDC__& dc) {
    const int64_t wx = std::llabs(dc.window_ext.cx), wy = std::llabs(dc.window_ext.cy);
    const int64_t vx = std::llabs(dc.viewport_ext.cx), vy = std::llabs(dc.viewport_ext.cy);
    // Inches per logical unit: vx / (wx * dpi_x) on x, vy / (wy * dpi_y) on y.
    const __int128 unit_x = static_cast<__int128>(vx) * wy * dc.dpi_y;
    const __int128 unit_y = static_cast<__int128>(vy) * wx * dc.dpi_x;
    if (unit_x > unit_y) {
        int shrunk = mul_div_round(vy * dc.dpi_x, wx, wy * dc.dpi_y);
        if (shrunk < 1) shrunk = 1;
        dc.viewport_ext.cx = dc.viewport_ext.cx < 0 ? -shrunk : shrunk;
    } else if (unit_y > unit_x) {
        int shrunk = mul_div_round(vx * dc.dpi_y, wy, wx * dc.dpi_x);
        if (shrunk < 1) shrunk = 1;
        dc.viewport_ext.cy = dc.viewport_ext.cy < 0 ? -shrunk : shrunk;
    }
}

bool scaled(const HDC__& dc) { return dc.map_mode == MM_ISOTROPIC; }

}  // namespace

POINT dc_to_device(const HDC__& dc, int x, int y) {
    const int64_t dx = int64_t{x} - dc.window_org.x;
    const int64_t dy = int64_t{y} - dc.window_org.y;
    if (!scaled(dc)) return {clamp_int(dx + dc.viewport_org.x), clamp_int(dy + dc.viewport_org.y)};
    return {clamp_int(int64_t{mul_div_round(dx, dc.viewport_ext.cx, dc.window_ext.cx)} + dc.viewport_org.x),
            clamp_int(int64_t{mul_div_round(dy, dc.viewport_ext.cy, dc.window_ext.cy)} + dc.viewport_org.y)};
}

namespace {

BOOL convert_points(HDC dc, POINT* points, int count, POINT (*convert)(const HDC__&, int, int)) {
    const HDC__* record = dc_lookup(dc);
    if (!record || (count > 0 && !points) || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = convert(*record, points[i].x, points[i].y);
    return TRUE;
}

}  // namespace

BOOL LPtoDP(HDC dc, POINT* points, int count) { return convert_points(dc, points, count, dc_to_device); }

int dc_length_to_device_x(const HDC__& dc, int length) {
    if (!scaled(dc)) return length;
    return mul_div_round(length, std::llabs(dc.viewport_ext.cx), std::llabs(dc.window_ext.cx));
}

int dc_length_to_device_y(const HDC__& dc, int length) {
    if (!scaled(dc)) return length;
    return mul_div_round(length, std::llabs(dc.viewport_ext.cy), std::llabs(dc.window_ext.cy));
}

int dc_length_to_logical_x(const HDC__& dc, int pixels) {
    if (!scaled(dc)) return pixels;
    return mul_div_round(pixels, std::llabs(dc.window_ext.cx), std::llabs(dc.viewport_ext.cx));
}

int dc_length_to_logical_y(const HDC__& dc, int pixels) {
    if (!scaled(dc)) return pixels;
    return mul_div_round(pixels, std::llabs(dc.window_ext.cy), std::llabs(dc.viewport_ext.cy));
}

int SetMapMode(HDC dc, int mode) {
    HDC__* record = dc_lookup(dc);
    int previous = 0;
    if (record && (mode == MM_TEXT || mode == MM_ISOTROPIC)) {
        previous = record->map_mode;
        if (mode == MM_TEXT) {
            record->window_ext = {1, 1};
            record->viewport_ext = {1, 1};
        }
        record->map_mode = mode;
        if (mode == MM_ISOTROPIC) fit_isotropic(*record);
        record->font_realized = false;
    }
    if (record && record->log) record->log->add("SetMapMode(%d) -> %d", mode, previous);
    return previous;
}

namespace {

// In MM_TEXT the extents are fixed at 1:1 and a request to change them is
// accepted and ignored, as the extent calls do on Windows.
BOOL set_extent(HDC dc, SIZE HDC__::*extent, const char* call, int x, int y, SIZE* previous) {
    HDC__* record = dc_lookup(dc);
    BOOL ok = FALSE;
    if (record) {
        if (previous) *previous = record->*extent;
        ok = TRUE;
        if (scaled(*record)) {
            if (x == 0 || y == 0) {
                ok = FALSE;
            } else {
                record->*extent = {x, y};
                fit_isotropic(*record);
                record->font_realized = false;
            }
        }
    }
    if (record && record->log) record->log->add("%s(%d,%d)%s", call, x, y, ok ? "" : " -> FALSE");
    return ok;
}

}  // namespace

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous) {
    return set_extent(dc, &HDC__::window_ext, "SetWindowExtEx", x, y, previous);
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous) {
    return set_extent(dc, &HDC__::viewport_ext, "SetViewportExtEx", x, y, previous);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    if (previous) *previous = record->window_org;
    record->window_org = {x, y};
    if (record->log) record->log->add("SetWindowOrgEx(%d,%d)", x, y);
    return TRUE;
}
