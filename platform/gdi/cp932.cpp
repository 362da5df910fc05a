/*
 * Decodes code page 932 bytes to UTF-16 one character at a time, keeping ASCII and half-width
 * katakana and replacing every other character with U+FFFD.
 */
#include "platform/gdi/cp932.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool is_lead_byte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool is_trail_byte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

char16_t double_byte(unsigned char lead, unsigned char trail) {
    if (lead == 0x81 && trail == 0x7E) return 0x00D7;  // multiplication sign
    return kReplacement;
}

}  // namespace

std::u16string decode_cp932(const char* bytes, int length) {
    std::u16string text;
    text.reserve(static_cast<size_t>(length > 0 ? length : 0));
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += static_cast<char16_t>(byte);
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            // Single-byte katakana map in order: 0xA1 becomes U+FF61 and 0xDF becomes U+FF9F.
            text += static_cast<char16_t>(0xFF61 + (byte - 0xA1));
        } else if (is_lead_byte(byte) && i + 1 < length && is_trail_byte(static_cast<unsigned char>(bytes[i + 1]))) {
            text += double_byte(byte, static_cast<unsigned char>(bytes[i + 1]));
            ++i;
        } else {
            text += kReplacement;
        }
    }
    return text;
}
