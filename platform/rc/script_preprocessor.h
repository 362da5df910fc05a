// The preprocessor lines of a resource script, as the resource compiler's
// preprocessor reads the ones the program's script uses: `#define NAME ...`
// makes NAME stand for the rest of its line wherever it follows, and
// `#pragma` lines are passed over. `#include` is resolved when the script is
// embedded, so here it is refused with any other directive.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/rc/script_lexer.h"

namespace rc {

// Hands out a script's tokens as the lexer does, with directive lines taken
// away and defined names replaced by what they stand for, at the line of
// their use.
class ScriptPreprocessor {
public:
    // The text must outlive the preprocessor.
    ScriptPreprocessor(const std::string& text, std::string* error) : lexer_(text, error), error_(error) {}

    // As ScriptLexer::next; errors in directives name their line too.
    bool next(Token* token);

private:
    bool read(Token* token);
    bool fail(int line, const std::string& message);
    bool directive(const Token& hash);
    bool define(int line);
    bool expand(const std::string& name, int line, std::vector<std::string>* open);

    ScriptLexer lexer_;
    std::string* error_;
    std::optional<Token> held_;    // the first token after a #define's line
    std::deque<Token> expansion_;  // what a name stood for, not yet handed out
    std::map<std::string, std::vector<Token>> names_;
};

}  // namespace rc
