// Device capabilities, documents and pages, and the end of a device context.
#include <cstring>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"

int GetDeviceCaps(HDC dc, int index) {
    HDC__* record = dc_lookup(dc);
    if (!record) return 0;
    const int value = record->backend->device_caps(index);
    if (record->log) record->log->add("GetDeviceCaps(%d) -> %d", index, value);
    return value;
}

int StartDocA(HDC dc, const DOCINFOA* document) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    const char* name = document && document->lpszDocName ? document->lpszDocName : "";
    const int result = document ? record->backend->start_doc(name) : -1;
    if (record->log)
        record->log->add("StartDocA(%s) -> %d", quoted_bytes(name, static_cast<int>(std::strlen(name))).c_str(), result);
    return result;
}

int StartPage(HDC dc) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    const int result = record->backend->start_page();
    if (record->log) record->log->add("StartPage() -> %d", result);
    return result;
}

int EndPage(HDC dc) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    const int result = record->backend->end_page();
    if (record->log) record->log->add("EndPage() -> %d", result);
    return result;
}

int EndDoc(HDC dc) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    const int result = record->backend->end_doc();
    if (record->log) record->log->add("EndDoc() -> %d", result);
    return result;
}

BOOL DeleteDC(HDC dc) {
    HDC__* record = dc_lookup(dc);
    if (record && record->log) record->log->add("DeleteDC()");
    return dc_destroy(dc) ? TRUE : FALSE;
}
