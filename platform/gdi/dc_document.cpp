// Device capabilities, documents and pages, and the end of a device context.
#include <cstring>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"

int GetDeviceCaps(HDC dc, int index) {
    HDC__* record = dc_lookup(dc);
    // A stale handle answers 0 and logs nothing, since there is no record to hold a log.
    if (!record) return 0;
    const int value = record->backend->device_caps(index);
    if (record->log) record->log->add("GetDeviceCaps(%d) -> %d", index, value);
    return value;
}

int StartDocA(HDC dc, const DOCINFOA* document) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    // A document without a name is started and logged with an empty name. A null DOCINFOA is
    // refused with -1 without reaching the backend, but it is still logged.
    const char* name = document && document->lpszDocName ? document->lpszDocName : "";
    const int result = document ? record->backend->start_doc(name) : -1;
    if (record->log)
        record->log->add("StartDocA(%s) -> %d", quoted_bytes(name, static_cast<int>(std::strlen(name))).c_str(),
                         result);
    return result;
}

namespace {

// A page or document step the backend answers; -1 for a stale context.
int page_call(HDC dc, int (DcBackend::*call)(), const char* name) {
    HDC__* record = dc_lookup(dc);
    if (!record) return -1;
    // Calls the backend member chosen by the caller, so StartPage, EndPage and EndDoc share one
    // lookup and one log format.
    const int result = (record->backend.get()->*call)();
    if (record->log) record->log->add("%s() -> %d", name, result);
    return result;
}

}  // namespace

int StartPage(HDC dc) { return page_call(dc, &DcBackend::start_page, "StartPage"); }

int EndPage(HDC dc) { return page_call(dc, &DcBackend::end_page, "EndPage"); }

int EndDoc(HDC dc) { return page_call(dc, &DcBackend::end_doc, "EndDoc"); }

BOOL DeleteDC(HDC dc) {
    HDC__* record = dc_lookup(dc);
    // The line is added before dc_destroy frees the record and its backend.
    if (record && record->log) record->log->add("DeleteDC()");
    return dc_destroy(dc) ? TRUE : FALSE;
}
