// The shortest text that reads back to the very same double, with '.' as
// the decimal point whatever the locale: how settings are saved and typed.
#pragma once

#include <charconv>
#include <string>

inline std::string shortest_text(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
