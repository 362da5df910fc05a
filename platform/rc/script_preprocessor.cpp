#include "platform/rc/script_preprocessor.h"

#include <algorithm>

namespace rc {
namespace {

// Bounds on what one name may stand for, so that a script of names standing
// for names cannot make the reader run out of stack or memory.
constexpr std::size_t kMaxNesting = 32;
constexpr std::size_t kMaxExpansion = 4096;

bool same_tokens(const std::vector<Token>& a, const std::vector<Token>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.text == y.text && x.value == y.value;
    });
}

}  // namespace

bool ScriptPreprocessor::fail(int line, const std::string& message) {
    if (error_) *error_ = "line " + std::to_string(line) + ": " + message;
    return false;
}

bool ScriptPreprocessor::read(Token* token) {
    if (!held_) return lexer_.next(token);
    *token = std::move(*held_);
    held_.reset();
    return true;
}

bool ScriptPreprocessor::next(Token* token) {
    while (expansion_.empty()) {
        if (!read(token)) return false;
        if (token->kind == TokenKind::Directive) {
            if (!directive(*token)) return false;
        } else if (token->kind == TokenKind::Word && names_.count(token->text)) {
            std::vector<std::string> open;
            if (!expand(token->text, token->line, &open)) return false;
        } else {
            return true;
        }
    }
    *token = std::move(expansion_.front());
    expansion_.pop_front();
    return true;
}

bool ScriptPreprocessor::directive(const Token& hash) {
    if (hash.text == "define") return define(hash.line);
    if (hash.text == "pragma") {
        lexer_.skip_line();  // `once` and the like: nothing to do for one text
        return true;
    }
    if (hash.text == "include")
        return fail(hash.line, "#include is not read here: the build embeds the script with included files in place");
    return fail(hash.line, "unknown directive #" + hash.text);
}

// The name, then the tokens up to the line's end. A name defined again must
// stand for the same tokens.
bool ScriptPreprocessor::define(int line) {
    Token name;
    if (!read(&name)) return false;
    if (name.kind != TokenKind::Word || name.line != line) return fail(line, "expected a name after #define");
    std::vector<Token> body;
    Token token;
    while (true) {
        if (!read(&token)) return false;
        if (token.kind == TokenKind::End || token.line != line) break;
        body.push_back(std::move(token));
    }
    held_ = std::move(token);
    const auto defined = names_.find(name.text);
    if (defined != names_.end() && !same_tokens(defined->second, body))
        return fail(line, name.text + " is defined again as something else");
    names_[name.text] = std::move(body);
    return true;
}

// Queues what the name stands for, names in it replaced in turn; a name
// being replaced stands for itself inside its own replacement, as in C.
bool ScriptPreprocessor::expand(const std::string& name, int line, std::vector<std::string>* open) {
    if (open->size() >= kMaxNesting) return fail(line, open->front() + " stands for names nested too deeply");
    open->push_back(name);
    for (Token token : names_.at(name)) {
        token.line = line;
        const bool is_name = token.kind == TokenKind::Word && names_.count(token.text) &&
                             std::find(open->begin(), open->end(), token.text) == open->end();
        if (is_name) {
            if (!expand(token.text, line, open)) return false;
        } else if (expansion_.size() >= kMaxExpansion) {
            return fail(line, open->front() + " stands for too many tokens");
        } else {
            expansion_.push_back(std::move(token));
        }
    }
    open->pop_back();
    return true;
}

}  // namespace rc
