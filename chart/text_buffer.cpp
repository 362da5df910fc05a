#include "chart/text_buffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

bool format_text(TextBuffer& buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(buffer.text, sizeof buffer.text, format, args);
    va_end(args);
    if (wanted < 0) {
        buffer.text[0] = '\0';
        buffer.length = 0;
        return false;
    }
    // vsnprintf answers the length the whole text would have had; what the
    // buffer holds is what is drawn.
    buffer.length = static_cast<int>(std::strlen(buffer.text));
    return wanted < kTextBufferSize;
}

void draw_text(HDC dc, int x, int y, const TextBuffer& buffer) { TextOutA(dc, x, y, buffer.text, buffer.length); }
