/*
 * Escapes bytes below 0x20 and DEL as uppercase \xNN and keeps bytes 0x80 and above, so UTF-8 text
 * passes through whole.
 */
#include "model/message_text.h"

#include <cstdio>

std::string escaped_text(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            result.push_back(c);
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", byte);
        result += code;
    }
    return result;
}

std::string text_excerpt(std::string_view text, std::size_t length) {
    if (text.size() <= length) return escaped_text(text);
    std::size_t cut = length;
    // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return escaped_text(text.substr(0, cut)) + "...";
}
