// Device contexts that paint through Qt.
#pragma once

#include "platform/win32.h"

class QPainter;
class QPrinter;

// A device context on a painter that the caller has begun on its device
// (a window during its paint event, an image). The caller keeps the painter
// and ends it after qt_dc_destroy.
HDC qt_dc_create(QPainter* painter);
void qt_dc_destroy(HDC dc);

// A printer device context. It takes ownership of the printer; painting
// begins at StartDocA, StartPage/EndPage frame the pages, DeleteDC frees it.
HDC qt_dc_create_for_printer(QPrinter* printer);
