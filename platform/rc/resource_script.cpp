// The resource-script statements the program's resources use: LANGUAGE,
// MENU, ACCELERATORS and DIALOG with STYLE, CAPTION and CONTROL lines, with
// sums of numbers and defined names wherever a number goes. Flags are stored
// the way the resource compiler stores them, so the records read like the
// compiled resources.
#include <cctype>
#include <cstring>

#include "platform/rc/resources.h"
#include "platform/rc/script_preprocessor.h"

namespace rc {
namespace {

// Accelerator types, by their resource-script words.
constexpr uint8_t kAccVirtKey = 0x01;
constexpr uint8_t kAccNoInvert = 0x02;
constexpr uint8_t kAccShift = 0x04;
constexpr uint8_t kAccControl = 0x08;
constexpr uint8_t kAccAlt = 0x10;
constexpr uint8_t kAccLast = 0x80;

// A dialog without STYLE, and what CAPTION adds.
constexpr uint32_t kDefaultDialogStyle = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
constexpr uint32_t kCaptionStyle = 0x00C00000;        // WS_CAPTION
constexpr uint32_t kChildVisible = 0x50000000;        // WS_CHILD | WS_VISIBLE

// Keywords, resource names and control class names are all compared or stored in upper case. The
// argument is taken by value and changed in place.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A parser with one token of lookahead in `current`. Each statement method reads through peek and
// take, stops at the first error with its message in `error`, and returns false. Finished records
// are added to `set`. `language` is the most recent LANGUAGE value and is stamped on each resource
// that follows it.
struct Parser {
    ScriptPreprocessor tokens;
    std::string* error;
    Token current;        // the next token to take
    bool broken = false;  // reading tokens failed and its message stands
    uint16_t language = 0;
    ResourceSet set;

    // Reads the first token here so that peek is valid before the first statement is parsed.
    Parser(const std::string& text, std::string* error_text) : tokens(text, error_text), error(error_text) {
        advance();
    }

    // After an error in the tokens (the lexer's, or a directive's) the parser
    // sees the end, and its own complaint about that end does not replace
    // that message.
    void advance() {
        // A false from tokens.next is taken as a failure. Once `broken` is set, next is never
        // called again, so the stream cannot resume after an error.
        if (!broken && tokens.next(&current)) return;
        broken = true;
        current = Token{};
    }

    const Token& peek() const { return current; }
    Token take() {
        // At the end, take returns the End token and does not advance. Repeated takes are
        // harmless, and every block loop ends through a failure instead of spinning.
        if (current.kind == TokenKind::End) return current;
        Token taken = std::move(current);
        advance();
        return taken;
    }

    // Always returns false, so callers can write `return fail(...)` or chain it after `||`. While
    // `broken` is set, the tokenizer's message in `error` is kept.
    bool fail_at(int line, const std::string& message) {
        if (error && !broken) *error = "line " + std::to_string(line) + ": " + message;
        return false;
    }
    bool fail(const std::string& message) { return fail_at(peek().line, message); }

    // Matching is case-blind: "begin" in the script satisfies is_word("BEGIN").
    bool is_word(const char* word) const { return peek().kind == TokenKind::Word && upper(peek().text) == word; }
    bool accept_word(const char* word) {
        if (!is_word(word)) return false;
        take();
        return true;
    }
    bool expect_word(const char* word) { return accept_word(word) || fail(std::string("expected ") + word); }
    bool accept(TokenKind kind) {
        if (peek().kind != kind) return false;
        take();
        return true;
    }
    bool accept_comma() { return accept(TokenKind::Comma); }
    bool expect_comma() { return accept_comma() || fail("expected ','"); }

    // A number, with any minus signs before it. A word here is a name no
    // #define gave a value to: defined names were replaced by their values.
    bool term(int64_t* value) {
        // Each leading minus flips the sign: `--5` gives 5 and `---5` gives -5.
        bool negative = false;
        while (accept(TokenKind::Minus)) negative = !negative;
        if (peek().kind == TokenKind::Word) return fail("undefined symbol " + peek().text);
        if (peek().kind != TokenKind::Number) return fail("expected a number");
        *value = negative ? -take().value : take().value;
        return true;
    }
    // Numbers added and subtracted, as in `IDC_FIT_LOW + 3`. The sum wraps
    // rather than overflows, however long it is.
    bool number(int64_t* value) {
        if (!term(value)) return false;
        // The sum is taken left to right. For example, `0x10 - 1 + 3` goes 16, then 15, then 18.
        // The arithmetic is done in uint64_t because unsigned wrap is defined, while signed
        // overflow is not.
        while (peek().kind == TokenKind::Plus || peek().kind == TokenKind::Minus) {
            const bool minus = take().kind == TokenKind::Minus;
            int64_t next = 0;
            if (!term(&next)) return false;
            const uint64_t sum = static_cast<uint64_t>(*value);
            const uint64_t part = static_cast<uint64_t>(next);
            *value = static_cast<int64_t>(minus ? sum - part : sum + part);
        }
        return true;
    }
    // A number cut to the field's width: -1 is stored as 0xFFFF in 16 bits.
    template <typename Field>
    bool number(Field* value) {
        // The full 64-bit sum is read first and then narrowed by the cast. For a uint16_t field,
        // 0x10001 is stored as 1.
        int64_t v = 0;
        if (!number(&v)) return false;
        *value = static_cast<Field>(v);
        return true;
    }
    bool string(std::string* text) {
        if (peek().kind != TokenKind::String) return fail("expected a quoted string");
        *text = take().text;
        return true;
    }

    bool language_statement() {
        int64_t primary = 0, sub = 0;
        if (!number(&primary) || !expect_comma() || !number(&sub)) return false;
        // The sublanguage goes in bits 10 and up and the primary language in the low bits. For
        // example, primary 7 and sub 2 give (2 << 10) | 7 = 0x807.
        language = static_cast<uint16_t>((sub << 10) | primary);
        return true;
    }

    // Expects a word that is already upper-cased. An unknown word returns false without failing,
    // which leaves the choice to menu_options.
    static bool menu_option_flag(const std::string& word, uint16_t* flag) {
        static const struct {
            const char* word;
            uint16_t flag;
        } kOptions[] = {
            {"HELP", kMenuHelp},       {"GRAYED", kMenuGrayed},   {"INACTIVE", kMenuInactive},
            {"CHECKED", kMenuChecked}, {"MENUBREAK", kMenuBreak}, {"MENUBARBREAK", kMenuBarBreak},
        };
        for (const auto& option : kOptions) {
            if (word == option.word) {
                *flag = option.flag;
                return true;
            }
        }
        return false;
    }

    // Options after a menu item's id or a popup's text, separated by commas
    // or blanks.
    bool menu_options(uint16_t* flags) {
        // An option may follow a comma or a blank, so "GRAYED, CHECKED" and "GRAYED CHECKED" set
        // the same flags. A comma followed by a non-option fails. A non-option word with no comma
        // before it ends the options and is left for the caller.
        while (true) {
            bool comma = accept_comma();
            uint16_t flag = 0;
            if (peek().kind == TokenKind::Word && menu_option_flag(upper(peek().text), &flag)) {
                take();
                *flags |= flag;
            } else if (comma) {
                return fail("expected a menu option");
            } else {
                return true;
            }
        }
    }

    bool menu_item(MenuItem* item) {
        if (accept_word("SEPARATOR")) return true;  // stored as an empty item with id 0
        if (!string(&item->text) || !expect_comma() || !number(&item->id)) return false;
        return menu_options(&item->flags);
    }

    // depth counts from 0 and fails above 16, so at most 17 nested levels are allowed and the
    // recursion stays bounded.
    bool menu_block(std::vector<MenuItem>* items, int depth) {
        if (depth > 16) return fail("menus nested too deeply");
        if (!expect_word("BEGIN")) return false;
        // If the tokens end before END, accept_word fails and neither MENUITEM nor POPUP matches.
        // An unterminated block therefore fails with "expected MENUITEM, POPUP or END".
        while (!accept_word("END")) {
            MenuItem item;
            if (accept_word("MENUITEM")) {
                if (!menu_item(&item)) return false;
            } else if (accept_word("POPUP")) {
                item.flags = kMenuPopup;
                if (!string(&item.text)) return false;
                if (!menu_options(&item.flags)) return false;
                if (!menu_block(&item.children, depth + 1)) return false;
            } else {
                return fail("expected MENUITEM, POPUP or END");
            }
            items->push_back(std::move(item));
        }
        // Only the last item of each block gets kMenuEnd, and that includes each popup's own
        // children. An empty block marks nothing.
        if (!items->empty()) items->back().flags |= kMenuEnd;
        return true;
    }

    bool menu(const std::string& name) {
        Menu menu{upper(name), language, {}};
        if (!menu_block(&menu.items, 0)) return false;
        set.menus.push_back(std::move(menu));
        return true;
    }

    // A quoted key is kept as text and only turned into a code after the options have been read,
    // because VIRTKEY changes the code.
    bool accelerator_key(Accelerator* entry, bool* from_string, std::string* key_text) {
        if (peek().kind == TokenKind::String) {
            *key_text = take().text;
            *from_string = true;
            return true;
        }
        return number(&entry->key);
    }

    // "X" is the character itself, "^X" the control character; with VIRTKEY
    // a letter names its key, which is the upper-case code.
    bool string_key(const std::string& text, Accelerator* entry) {
        if (text.size() == 2 && text[0] == '^' && std::isalpha(static_cast<unsigned char>(text[1]))) {
            // The control form subtracts '@' from the upper-case letter: "^c" gives 'C' - '@' =
            // 0x43 - 0x40 = 3.
            entry->key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(text[1])) - '@');
            return true;
        }
        if (text.size() != 1) return fail("accelerator key must be one character");
        unsigned char c = static_cast<unsigned char>(text[0]);
        // With VIRTKEY, "a" becomes 0x41. Without it, "a" stays 0x61.
        entry->key = (entry->flags & kAccVirtKey) ? static_cast<uint16_t>(std::toupper(c)) : c;
        return true;
    }

    bool accelerator_entry(Accelerator* entry) {
        bool from_string = false;
        std::string key_text;
        if (!accelerator_key(entry, &from_string, &key_text) || !expect_comma() || !number(&entry->id)) return false;
        while (accept_comma()) {
            if (peek().kind != TokenKind::Word) return fail("expected an accelerator option");
            // The line is saved before take, so an unknown-option error points at the option and
            // not at the token after it.
            const int option_line = peek().line;
            std::string word = upper(take().text);
            // Options apply in order, so "VIRTKEY, ASCII" ends without the VIRTKEY bit.
            if (word == "VIRTKEY") entry->flags |= kAccVirtKey;
            else if (word == "ASCII") entry->flags &= static_cast<uint8_t>(~kAccVirtKey);
            else if (word == "NOINVERT") entry->flags |= kAccNoInvert;
            else if (word == "SHIFT") entry->flags |= kAccShift;
            else if (word == "CONTROL") entry->flags |= kAccControl;
            else if (word == "ALT") entry->flags |= kAccAlt;
            else return fail_at(option_line, "unknown accelerator option " + word);
        }
        return !from_string || string_key(key_text, entry);
    }

    bool accelerators(const std::string& name) {
        AcceleratorTable table{upper(name), language, {}};
        if (!expect_word("BEGIN")) return false;
        while (!accept_word("END")) {
            Accelerator entry;
            if (!accelerator_entry(&entry)) return false;
            table.entries.push_back(entry);
        }
        // Only the final entry of a table gets kAccLast. An empty table has none.
        if (!table.entries.empty()) table.entries.back().flags |= kAccLast;
        set.accelerators.push_back(std::move(table));
        return true;
    }

    // A quoted or bare class name is accepted, and both "button" and BUTTON are stored as BUTTON.
    bool control_class(std::string* class_name) {
        if (peek().kind == TokenKind::String || peek().kind == TokenKind::Word) {
            *class_name = upper(take().text);
            return true;
        }
        return fail("expected a control class");
    }

    bool control(DialogControl* control) {
        if (peek().kind == TokenKind::String) control->text = take().text;
        else return fail("expected the control text");
        // The id is read into 16 bits before it is stored, so a value above 0xFFFF is cut first:
        // 0x10005 becomes 5.
        uint16_t id = 0;
        if (!expect_comma() || !number(&id) || !expect_comma() || !control_class(&control->class_name) ||
            !expect_comma() || !number(&control->style) || !expect_comma() || !number(&control->x) || !expect_comma() ||
            !number(&control->y) || !expect_comma() || !number(&control->width) || !expect_comma() ||
            !number(&control->height))
            return false;
        control->id = id;
        control->style |= kChildVisible;
        uint32_t ex_style = 0;
        // The extended style is optional. Without a trailing comma the control is complete.
        return !accept_comma() || number(&ex_style);  // extended style: read, not used
    }

    bool dialog(const std::string& name) {
        DialogTemplate dialog;
        dialog.name = upper(name);
        dialog.language = language;
        if (!number(&dialog.x) || !expect_comma() || !number(&dialog.y) || !expect_comma() || !number(&dialog.width) ||
            !expect_comma() || !number(&dialog.height))
            return false;
        // The default is set after the coordinates and before the options. A STYLE line replaces
        // it whole, including the default bits.
        dialog.style = kDefaultDialogStyle;
        bool has_caption = false;
        while (!accept_word("BEGIN")) {
            if (accept_word("STYLE")) {
                if (!number(&dialog.style)) return false;
            } else if (accept_word("CAPTION")) {
                if (!string(&dialog.caption)) return false;
                has_caption = true;
            } else if (accept_word("LANGUAGE")) {
                // language_statement also sets the parser's `language`, so a LANGUAGE line inside
                // a dialog carries over to every resource after it.
                if (!language_statement()) return false;
                dialog.language = language;
            } else {
                return fail("expected STYLE, CAPTION or BEGIN");
            }
        }
        // The caption bits are added after the options loop, so CAPTION sets WS_CAPTION whether it
        // comes before or after STYLE.
        if (has_caption) dialog.style |= kCaptionStyle;
        while (!accept_word("END")) {
            DialogControl item;
            if (!expect_word("CONTROL") || !control(&item)) return false;
            dialog.controls.push_back(std::move(item));
        }
        set.dialogs.push_back(std::move(dialog));
        return true;
    }

    bool resource() {
        if (peek().kind != TokenKind::Word && peek().kind != TokenKind::Number)
            return fail("expected a resource name or LANGUAGE");
        if (accept_word("LANGUAGE")) return language_statement();
        const Token name_token = take();
        // A numeric name is stored as decimal text, so 101 becomes "101". find_named converts a
        // small-integer name in the same way before comparing.
        std::string name = name_token.kind == TokenKind::Word ? name_token.text : std::to_string(name_token.value);
        if (accept_word("MENU")) return menu(name);
        if (accept_word("ACCELERATORS")) return accelerators(name);
        if (accept_word("DIALOG")) return dialog(name);
        return fail("expected MENU, ACCELERATORS or DIALOG after " + name);
    }
};

}  // namespace

// Each call parses one statement until the tokens end. The first failing statement discards the
// whole set.
std::optional<ResourceSet> parse_resource_script(const std::string& text, std::string* error) {
    Parser parser(text, error);
    while (parser.peek().kind != TokenKind::End) {
        if (!parser.resource()) return std::nullopt;
    }
    // A tokenizer error turns the stream into End, so the loop above stops with no statement
    // failing. This check is what reports that error.
    if (parser.broken) return std::nullopt;
    return std::move(parser.set);
}

}  // namespace rc
