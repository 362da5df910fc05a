// Tokens of a resource script: words, numbers, quoted strings and commas,
// each with the line it stands on, so that errors can name the line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Word, Number, String, Comma, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;   // a word as written, a string with its escapes resolved
    int64_t value = 0;  // a number
    int line = 0;
};

// Splits the script into tokens, ending with one End token. On a lexical
// error returns false and puts a message naming the line in *error.
bool tokenize_script(const std::string& text, std::vector<Token>* tokens, std::string* error);

}  // namespace rc
