// Two decimals are rounded exactly from the double's binary value, so the text
// matches the C library's conversion for every input, halfway cases included:
// a double m * 2^e (m < 2^53, e <= 0) times 100 is the integer m * 100 (< 2^60)
// shifted right by -e, and the bits shifted out decide the rounding (ties to
// even, as printf rounds under the default rounding mode). Values of 2^53 and
// above have no fraction worth the fast path and go to std::to_chars.
#include "model/number_format.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kFixedWidth = 9;
constexpr int kIntWidth = 5;
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // 1023 plus the 52 fraction bits
constexpr uint64_t kFractionMask = (uint64_t{1} << kMantissaBits) - 1;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of value right to left, ending just before end;
// returns the first digit.
char* digits_backward(char* end, uint64_t value) {
    while (value >= 100) {
        const auto pair = static_cast<unsigned>(value % 100);
        value /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * pair, 2);
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// Copies text to out, right-aligned in a field of width.
char* pad_left(char* out, const char* text, std::size_t length, std::size_t width) {
    if (length < width) {
        std::memset(out, ' ', width - length);
        out += width - length;
    }
    std::memcpy(out, text, length);
    return out + length;
}

// Rounds m * 2^-shift * 100 to the nearest integer, ties to even.
uint64_t round_hundredths(uint64_t mantissa, int shift) {
    const uint64_t scaled = mantissa * 100;  // below 2^60
    if (shift == 0) return scaled;
    if (shift > 61) return 0;  // below a quarter
    uint64_t whole = scaled >> shift;
    const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    return whole;
}

char* format_special(char* out, bool negative, bool is_nan) {
    const char* text = is_nan ? (negative ? "-nan" : "nan") : (negative ? "-inf" : "inf");
    return pad_left(out, text, std::strlen(text), kFixedWidth);
}

char* format_large(char* out, double value) {
    char text[kMaxFixedText];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return pad_left(out, text, static_cast<std::size_t>(result.ptr - text), kFixedWidth);
}

}  // namespace

char* format_fixed_9_2(char* out, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent_field = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
    const uint64_t fraction = bits & kFractionMask;
    if (exponent_field == 0x7FF) return format_special(out, negative, fraction != 0);

    const uint64_t mantissa = exponent_field != 0 ? fraction | (uint64_t{1} << kMantissaBits) : fraction;
    const int exponent = (exponent_field != 0 ? exponent_field : 1) - kExponentBias;
    if (exponent > 0) return format_large(out, value);

    const uint64_t hundredths = round_hundredths(mantissa, -exponent);
    char text[32];
    char* const end = text + sizeof text;
    char* first = end - 3;
    first[0] = '.';
    std::memcpy(first + 1, kDigitPairs + 2 * (hundredths % 100), 2);
    first = digits_backward(first, hundredths / 100);
    if (negative) *--first = '-';
    return pad_left(out, first, static_cast<std::size_t>(end - first), kFixedWidth);
}

char* format_int_5(char* out, int value) {
    char text[16];
    char* const end = text + sizeof text;
    // Negating in unsigned arithmetic keeps INT_MIN well defined.
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    char* first = digits_backward(end, magnitude);
    if (value < 0) *--first = '-';
    return pad_left(out, first, static_cast<std::size_t>(end - first), kIntWidth);
}
