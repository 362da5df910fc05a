#include "platform/rc/script_lexer.h"

#include <cctype>

namespace rc {
namespace {

struct Lexer {
    const std::string& text;
    size_t pos = 0;
    int line = 1;
    std::string* error;

    bool at_end() const { return pos >= text.size(); }
    char peek(size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : '\0'; }

    bool fail(int at_line, const std::string& message) {
        if (error) *error = "line " + std::to_string(at_line) + ": " + message;
        return false;
    }

    // Skips blanks, line ends and both kinds of comment.
    bool skip_space() {
        while (!at_end()) {
            char c = peek();
            if (c == '\n') {
                ++line;
                ++pos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos;
            } else if (c == '/' && peek(1) == '/') {
                while (!at_end() && peek() != '\n') ++pos;
            } else if (c == '/' && peek(1) == '*') {
                int start = line;
                pos += 2;
                while (!at_end() && !(peek() == '*' && peek(1) == '/')) {
                    if (peek() == '\n') ++line;
                    ++pos;
                }
                if (at_end()) return fail(start, "unterminated comment");
                pos += 2;
            } else {
                return true;
            }
        }
        return true;
    }

    bool read_string(Token* token) {
        ++pos;  // opening quote
        while (true) {
            if (at_end() || peek() == '\n') return fail(token->line, "unterminated string");
            char c = text[pos++];
            if (c == '"') {
                if (peek() != '"') return true;
                ++pos;  // "" stands for one quote
                token->text += '"';
            } else if (c == '\\') {
                char e = peek();
                ++pos;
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

    static int digit_value(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 99;
    }

    // Decimal or 0x-hexadecimal, an optional minus sign and L/U suffixes.
    // Values are 32-bit as in the resource compiler.
    bool read_number(Token* token) {
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            ++pos;
            if (!std::isdigit(static_cast<unsigned char>(peek()))) return fail(token->line, "'-' without a number");
        }
        int base = 10;
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            base = 16;
            pos += 2;
            if (digit_value(peek()) >= 16) return fail(token->line, "hexadecimal number without digits");
        }
        uint64_t value = 0;
        while (digit_value(peek()) < base) {
            value = value * base + digit_value(peek());
            if (value > 0xFFFFFFFFu) return fail(token->line, "number too large");
            ++pos;
        }
        while (peek() == 'L' || peek() == 'l' || peek() == 'U' || peek() == 'u') ++pos;
        if (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')
            return fail(token->line, "malformed number");
        token->value = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
        return true;
    }

    bool next(Token* token) {
        if (!skip_space()) return false;
        token->line = line;
        if (at_end()) {
            token->kind = TokenKind::End;
            return true;
        }
        char c = peek();
        if (c == ',') {
            token->kind = TokenKind::Comma;
            ++pos;
            return true;
        }
        if (c == '{' || c == '}') {
            token->kind = TokenKind::Word;
            token->text = c == '{' ? "BEGIN" : "END";
            ++pos;
            return true;
        }
        if (c == '"') {
            token->kind = TokenKind::String;
            return read_string(token);
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            token->kind = TokenKind::Number;
            return read_number(token);
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            token->kind = TokenKind::Word;
            while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') token->text += text[pos++];
            return true;
        }
        return fail(line, std::string("unexpected character '") + c + "'");
    }
};

}  // namespace

bool tokenize_script(const std::string& text, std::vector<Token>* tokens, std::string* error) {
    Lexer lexer{text, 0, 1, error};
    tokens->clear();
    while (true) {
        Token token;
        if (!lexer.next(&token)) return false;
        tokens->push_back(token);
        if (token.kind == TokenKind::End) return true;
    }
}

}  // namespace rc
