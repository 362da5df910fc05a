// The Windows console build has no PNG encoder linked in.
#include "platform/image_png.h"

bool paint_png(int, int, ImagePainter, void*, std::string*, std::string* reason) {
    *reason = "PNG output is not available in the Windows build; use the Linux build";
    return false;
}
