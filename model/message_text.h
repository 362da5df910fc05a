// Quoting what a user typed or a file holds in a one-line message: control
// characters and NULs escaped, long texts cut to a short excerpt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with each control byte (and DEL) written as \xNN.
std::string escaped_text(std::string_view text);

// At most about `length` characters of the text, escaped, with "..." where
// it was cut (never inside a UTF-8 sequence).
std::string text_excerpt(std::string_view text, std::size_t length = 32);
