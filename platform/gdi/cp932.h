// Text bytes in code page 932, as the program's ANSI strings are, decoded
// for display.
#pragma once

#include <string>

// ASCII, the half-width katakana, and of the double-byte characters the one
// the program uses (0x81 0x7E, the multiplication sign). Any other character
// shows as U+FFFD.
std::u16string decode_cp932(const char* bytes, int length);
