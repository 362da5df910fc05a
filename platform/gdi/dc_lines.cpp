// The current position and lines.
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

BOOL LineTo(HDC dc, int x, int y) {
    HDC__* record = dc_lookup(dc);
    if (!record) return FALSE;
    const POINT from = dc_to_device(*record, record->position.x, record->position.y);
    const POINT to = dc_to_device(*record, x, y);
    if (GdiSlot* pen = gdi_lookup(record->pen, GdiKind::Pen))
        record->backend->line(from, to, pen->pen.colour, device_pen_width(*record, pen->pen));
    record->position = {x, y};
    if (record->log) record->log->add("LineTo(%d,%d)", x, y);
    return TRUE;
}
