// Tokens of a resource script: words, numbers, quoted strings, commas, the
// signs + and - of sums, and the '#' lines of the preprocessor, each with the
// line it stands on, so that errors can name the line.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

enum class TokenKind { Word, Number, String, Comma, Plus, Minus, Directive, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;   // a word as written, a string with its escapes resolved,
                        // a directive's name without its '#'
    int64_t value = 0;  // a number, never negative: a minus sign is a token
    int line = 0;
};

// Reads a script's tokens one at a time, so that no copy of the whole script
// is ever held as tokens: the program parses its resources while it starts.
class ScriptLexer {
public:
    // The text must outlive the lexer.
    ScriptLexer(const std::string& text, std::string* error) : text_(text), error_(error) {}

    // The next token; an End token at the end of the text, and again after it.
    // On a lexical error returns false and puts a message naming the line in
    // the error string.
    bool next(Token* token);

    // Passes over the rest of the current line, for a directive whose words
    // do not matter.
    void skip_line();

private:
    bool at_end() const { return pos_ >= text_.size(); }
    char peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool fail(int at_line, const std::string& message);
    bool skip_space();
    bool read_string(Token* token);
    bool read_number(Token* token);
    bool read_directive(Token* token);

    const std::string& text_;
    std::string* error_;
    size_t pos_ = 0;
    int line_ = 1;
    bool line_start_ = true;  // nothing but blanks and comments yet on this line
};

}  // namespace rc
