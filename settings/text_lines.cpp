/*
 * Small text helpers shared by every reader: trimming, case-blind name comparison, line-numbered
 * messages, a UTF-8 validity scan, and a strict number check and reader. not_one_number judges the
 * shape of a number and read_one_number converts it with from_chars. Together they refuse text
 * from which a looser reader would take only a leading part.
 */
#include "settings/text_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// ASCII only, with no locale; every other byte passes through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t digits_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
}

// The length of a valid UTF-8 sequence at the start of text, or 0.
std::size_t sequence_length(std::string_view text) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead == 0) return 0;
    // Lead bytes 0x80 to 0xC1 and those above 0xF4 give 0. They are continuation bytes or begin
    // only overlong or out-of-range forms.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence cut off by the end of the text is invalid.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
    // No overlong forms, surrogates or code points past U+10FFFF.
    const unsigned char second = length > 1 ? static_cast<unsigned char>(text[1]) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // find_last_not_of cannot fail here, since at least one non-blank exists.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string at_line(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

bool is_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Walks one sequence at a time. A NUL byte yields 0, so a text with one fails.
        const std::size_t length = sequence_length(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

const char* not_one_number(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::string_view rest = text.substr(at);
    // Compared against the rest after the sign, so "-inf" and "+NaN" pass this check.
    if (same_name(rest, "inf") || same_name(rest, "infinity") || same_name(rest, "nan")) return nullptr;
    std::size_t digits = digits_at(text, at);
    at += digits;
    // Digits on both sides of the point count together: "5." and ".5" pass, while "." alone does
    // not.
    if (at < text.size() && text[at] == '.') {
        const std::size_t decimals = digits_at(text, at + 1);
        at += 1 + decimals;
        digits += decimals;
    }
    if (digits == 0) return "not a number";
    // An exponent needs at least one digit, so "1e" and "1e+" fail.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponent_digits = digits_at(text, exponent);
        if (exponent_digits == 0) return "not a number";
        at = exponent + exponent_digits;
    }
    return at == text.size() ? nullptr : "not a number";
}

bool read_one_number(std::string_view text, double* value) {
    // from_chars accepts a leading '-' but not '+', so a single '+' is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, *value);
    // stop == end rejects trailing text, isfinite rejects the infinities and NaN that from_chars
    // reads, and empty text is refused explicitly.
    return error == std::errc() && stop == end && !text.empty() && std::isfinite(*value);
}
