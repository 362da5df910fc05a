// One line of chart text: formatted into 256 bytes, terminator included,
// and drawn with its full length.
#pragma once

#include "platform/win32.h"

constexpr int kTextBufferSize = 256;

struct TextBuffer {
    char text[kTextBufferSize];
    int length;  // bytes before the terminator, never more than 255
};

// Formats into the buffer. Text that would not fit is cut at 255 bytes and
// the result is false.
bool format_text(TextBuffer& buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

void draw_text(HDC dc, int x, int y, const TextBuffer& buffer);
