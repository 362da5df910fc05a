/*
 * Turns script text into tokens on demand. next skips blanks and comments, records the line the
 * token starts on, then chooses a reader by the token's first character. Each reader advances pos_
 * past exactly what it consumed, and line_start_ tracks whether anything but blanks and comments
 * has appeared on the current line. Every error goes through fail, so the caller gets false and,
 * when an error string was given, a message naming the line.
 */
#include "platform/rc/script_lexer.h"

#include <cctype>

namespace rc {
namespace {

// Returns 99 for anything that is not a digit, including the '\0' that peek gives past the end, so
// comparing the result with the base (10 or 16) stops the digit loops there.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

}  // namespace

// Always returns false, so callers can write return fail(...); when error_ is null the message is
// dropped.
bool ScriptLexer::fail(int at_line, const std::string& message) {
    if (error_) *error_ = "line " + std::to_string(at_line) + ": " + message;
    return false;
}

// Skips blanks, line ends and both kinds of comment.
bool ScriptLexer::skip_space() {
    while (!at_end()) {
        char c = peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
            line_start_ = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (c == '/' && peek(1) == '/') {
            while (!at_end() && peek() != '\n') ++pos_;
        } else if (c == '/' && peek(1) == '*') {
            // The error names the line the comment opened on, not the line where the text ran out.
            int start = line_;
            pos_ += 2;
            while (!at_end() && !(peek() == '*' && peek(1) == '/')) {
                if (peek() == '\n') ++line_;
                ++pos_;
            }
            if (at_end()) return fail(start, "unterminated comment");
            pos_ += 2;
        } else {
            return true;
        }
    }
    return true;
}

bool ScriptLexer::read_string(Token* token) {
    ++pos_;  // opening quote
    while (true) {
        // A string never spans lines: a newline before the closing quote fails at the string's own
        // line.
        if (at_end() || peek() == '\n') return fail(token->line, "unterminated string");
        char c = text_[pos_++];
        if (c == '"') {
            if (peek() != '"') return true;
            ++pos_;  // "" stands for one quote
            token->text += '"';
        } else if (c == '\\') {
            char e = peek();
            ++pos_;
            switch (e) {
                case 't': token->text += '\t'; break;
                case 'n': token->text += '\n'; break;
                case '\\': token->text += '\\'; break;
                case '"': token->text += '"'; break;
                case 'a': token->text += '\b'; break;  // rc's right-alignment mark in menus
                default: return fail(token->line, "unknown escape in string");
            }
        } else {
            token->text += c;
        }
    }
}

// Decimal or 0x-hexadecimal, with optional L/U suffixes. Values are 32-bit
// as in the resource compiler.
bool ScriptLexer::read_number(Token* token) {
    int base = 10;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        base = 16;
        pos_ += 2;
        // After 0x the next character must be a hex digit, so a bare 0x is refused rather than
        // read as zero.
        if (digit_value(peek()) >= 16) return fail(token->line, "hexadecimal number without digits");
    }
    uint64_t value = 0;
    while (digit_value(peek()) < base) {
        value = value * base + digit_value(peek());
        // Checked after each digit, so value never wraps: 4294967295 passes, while 4294967296
        // fails on its last digit.
        if (value > 0xFFFFFFFFu) return fail(token->line, "number too large");
        ++pos_;
    }
    while (peek() == 'L' || peek() == 'l' || peek() == 'U' || peek() == 'u') ++pos_;
    // A letter, digit or underscore right after the number is an error. For 12ab the loop stops at
    // a, which is not below base 10, and it fails here; so do 0x1G and 10L5.
    if (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') return fail(token->line, "malformed number");
    token->value = static_cast<int64_t>(value);
    return true;
}

// '#' and the directive's name, blanks allowed between them.
bool ScriptLexer::read_directive(Token* token) {
    ++pos_;
    while (peek() == ' ' || peek() == '\t') ++pos_;
    while (std::isalpha(static_cast<unsigned char>(peek()))) token->text += text_[pos_++];
    // A '#' followed by no letters, as in '# 1', is an error.
    if (token->text.empty()) return fail(token->line, "expected a directive after '#'");
    return true;
}

// Stops before the newline, so skip_space still counts the line and marks the next line's start.
void ScriptLexer::skip_line() {
    while (!at_end() && peek() != '\n') ++pos_;
}

bool ScriptLexer::next(Token* token) {
    *token = Token{};
    if (!skip_space()) return false;
    token->line = line_;
    if (at_end()) {
        token->kind = TokenKind::End;
        return true;
    }
    // Read before clearing, so only the first token on a line sees true; a later '#' falls through
    // to the unexpected-character error.
    const bool first_on_line = line_start_;
    line_start_ = false;
    char c = peek();
    if (c == '#' && first_on_line) {
        token->kind = TokenKind::Directive;
        return read_directive(token);
    }
    if (c == ',' || c == '+' || c == '-') {
        token->kind = c == ',' ? TokenKind::Comma : c == '+' ? TokenKind::Plus : TokenKind::Minus;
        ++pos_;
        return true;
    }
    // The parser sees only the words BEGIN and END, whichever spelling the script used for a
    // block.
    if (c == '{' || c == '}') {
        token->kind = TokenKind::Word;
        token->text = c == '{' ? "BEGIN" : "END";
        ++pos_;
        return true;
    }
    if (c == '"') {
        token->kind = TokenKind::String;
        return read_string(token);
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        token->kind = TokenKind::Number;
        return read_number(token);
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        token->kind = TokenKind::Word;
        while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') token->text += text_[pos_++];
        return true;
    }
    // Reached by any other character, such as ';', or a '#' after other tokens on its line.
    return fail(line_, std::string("unexpected character '") + c + "'");
}

}  // namespace rc
