#include "platform/gdi/dc.h"

#include "platform/gdi/call_log.h"
#include "platform/gdi/gdi_handles.h"

// Creates, finds and frees device-context records. Each record is registered in the GDI handle
// table as a Dc slot, and that slot's handle is what callers hold. Lookups go through the table,
// so a freed or foreign handle yields null instead of a record.
HDC dc_create(std::unique_ptr<DcBackend> backend) {
    auto* record = new HDC__;
    record->backend = std::move(backend);
    record->log = record->backend->call_log();
    record->dpi_x = record->backend->device_caps(LOGPIXELSX);
    record->dpi_y = record->backend->device_caps(LOGPIXELSY);
    // A backend answering zero or less gets 96 dots per inch on that axis.
    if (record->dpi_x <= 0) record->dpi_x = 96;
    if (record->dpi_y <= 0) record->dpi_y = 96;
    record->pen = gdi_stock_handle(BLACK_PEN);
    record->font = gdi_stock_handle(SYSTEM_FONT);
    record->brush = gdi_stock_handle(WHITE_BRUSH);

    GdiSlot* slot = nullptr;
    record->handle = gdi_allocate(GdiKind::Dc, &slot);
    slot->dc = record;
    return handle_cast<HDC>(record->handle);
}

HDC__* dc_lookup(HDC dc) {
    GdiSlot* slot = gdi_lookup(handle_value(dc), GdiKind::Dc);
    return slot ? slot->dc : nullptr;
}

bool dc_destroy(HDC dc) {
    HDC__* record = dc_lookup(dc);
    if (!record) return false;
    // The selected objects are unselected before the context's slot is released and its record
    // deleted.
    gdi_unselect(record->pen);
    gdi_unselect(record->font);
    gdi_unselect(record->brush);
    gdi_unselect(record->bitmap);
    gdi_release(record->handle);
    delete record;
    return true;
}
