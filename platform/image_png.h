// A picture painted through a device context, encoded as a PNG file's bytes,
// for programs without a window.
#pragma once

#include <string>

#include "platform/win32.h"

// Paints the area (0, 0) .. (width, height) of a device context on white.
using ImagePainter = void (*)(HDC dc, int width, int height, void* context);

// Paints an image of width x height pixels and encodes it as PNG into *png.
// False, with the reason, when it cannot be made.
bool paint_png(int width, int height, ImagePainter paint, void* context, std::string* png, std::string* reason);
