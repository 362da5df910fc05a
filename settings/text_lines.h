// The small text files the program reads (scenarios, observed data) and the
// values typed by name: one way to cut them into lines, trim, compare names
// and read a number, so that every reader treats a file alike.
#pragma once

#include <string>
#include <string_view>

// Spaces and tabs; CR never remains in a line (it ends one).
constexpr std::string_view kBlanks = " \t";

// Without blanks at either end.
std::string_view trimmed(std::string_view text);

// Names match whatever the case of their ASCII letters.
bool same_name(std::string_view a, std::string_view b);

// "line N: what", the way every reader names the line at fault.
std::string at_line(int number, const std::string& what);

// UTF-8 without NULs: a text file, not some binary one opened by mistake.
bool is_text(std::string_view text);

// Why a text is not one decimal number as a whole (an optional sign, digits
// with an optional point, an optional exponent; "inf" and "nan" pass for the
// reader's own reason), or null when it is. "2,5", "1_0" or "0x10" would read
// as some other number.
const char* not_one_number(std::string_view text);

// A whole text as one finite number, '.' the decimal point in every locale.
bool read_one_number(std::string_view text, double* value);

// Calls take(number, line) for each line of the text, numbered from 1 and
// trimmed, after a UTF-8 byte order mark is left out; CR, LF and CRLF all end
// a line, and a last line needs no end. Stops at the first take that returns
// false, and returns false then.
template <typename Take>
bool for_each_line(std::string_view text, Take&& take) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (!take(number, trimmed(text.substr(start, end - start)))) return false;
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return true;
}
