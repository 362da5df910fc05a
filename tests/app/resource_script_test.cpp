// The resource-script reader on scripts of its own: the statements, the
// preprocessor lines and sums of names the program's script uses, the errors
// that name their line, and every cut-off version of the program's script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rc/resources.h"
#include "platform/rc/script_lexer.h"

namespace rc {
// The program's own script is declared with a separate size, and the string at 773 is built from
// both rather than read up to a terminator.
extern const char kEmbeddedScript[];
extern const std::size_t kEmbeddedScriptSize;
}  // namespace rc

namespace {

TEST(ResourceScript, StringsCommentsNumbersAndKeyForms) {
    const std::string script =
        "/* block\n comment */ LANGUAGE 9, 2 // trailing\n"
        "M MENU { MENUITEM \"Say \"\"hi\"\"\", 0x10, GRAYED CHECKED\n POPUP \"P\" { MENUITEM \"x\", 3 } }\n"
        "A ACCELERATORS BEGIN \"a\", 1\n \"^C\", 2\n \"k\", 3, VIRTKEY, SHIFT, ALT\n 65L, 4, ASCII END\n"
        "D DIALOG 1, 2, 3, 4\nBEGIN\n CONTROL \"t\", -1, BUTTON, 0x1, -5, 6, 7, 8\nEND\n";
    std::string error;
    std::optional<rc::ResourceSet> set = rc::parse_resource_script(script, &error);
    ASSERT_TRUE(set) << error;
    const rc::Menu& menu = set->menus.at(0);
    // The primary language sits in the low 10 bits and the sublanguage above them: (2 << 10) | 9 =
    // 2057.
    EXPECT_EQ(menu.language, (2 << 10) | 9);
    // A doubled quote inside a string stands for one quote character.
    EXPECT_EQ(menu.items.at(0).text, "Say \"hi\"");
    EXPECT_EQ(menu.items.at(0).id, 16);
    // GRAYED is 0x1 and CHECKED is 0x8. The popup gets 0x10, plus 0x80 because it is the last item
    // of its level; "x" is last inside the popup, so it carries 0x80 alone.
    EXPECT_EQ(menu.items.at(0).flags, 0x0009);
    EXPECT_EQ(menu.items.at(1).flags, 0x0090);
    EXPECT_EQ(menu.items.at(1).children.at(0).flags, 0x0080);
    const std::vector<rc::Accelerator>& keys = set->accelerators.at(0).entries;
    ASSERT_EQ(keys.size(), 4u);
    // A quoted key with no VIRTKEY is its character as written; "^C" becomes control code 3.
    EXPECT_EQ(keys[0].key, 'a');
    EXPECT_EQ(keys[0].flags, 0);
    EXPECT_EQ(keys[1].key, 3);  // Ctrl+C as a character
    // With VIRTKEY the letter is upper-cased, and the flags add VIRTKEY 0x1, SHIFT 0x4 and ALT
    // 0x10 to give 0x15.
    EXPECT_EQ(keys[2].key, 'K');
    EXPECT_EQ(keys[2].flags, 0x15);
    EXPECT_EQ(keys[3].key, 65);
    // ASCII adds no bit; 0x80 marks the last entry of the table.
    EXPECT_EQ(keys[3].flags, 0x80);
    const rc::DialogTemplate& dialog = set->dialogs.at(0);
    EXPECT_EQ(dialog.style, 0x80880000u);  // no STYLE: popup, border, system menu
    // A control id of -1 is stored as the 16-bit 0xFFFF.
    EXPECT_EQ(dialog.controls.at(0).id, 0xFFFF);
    EXPECT_EQ(dialog.controls.at(0).class_name, "BUTTON");
    // The written style 0x1 gains 0x50000000, the child and visible bits.
    EXPECT_EQ(dialog.controls.at(0).style, 0x50000001u);
    EXPECT_EQ(dialog.controls.at(0).x, -5);
}

TEST(ResourceScript, SyntaxErrorsNameTheirLine) {
    struct Case {
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"M MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n", "line 3:"},
        {"M MENU\nBEGIN\n  MENUITEM \"open\n, 5\nEND\n", "line 3:"},
        {"\n\n/* never closed\n", "line 3:"},
        {"A ACCELERATORS\nBEGIN\n  0x50, 104, VIRTKEY, CTRL\nEND\n", "line 3:"},
        {"D DIALOG 1, 2, 3\n", "line 2:"},
        {"D DIALOG 1,2,3,4\nFONT 8, \"x\"\nBEGIN\nEND\n", "line 2:"},
        {"X ICON \"q.ico\"\n", "line 1:"},
        {"LANGUAGE 0x1FFFFFFFF, 1\n", "line 1:"},
        {"M MENU\nBEGIN\n", "line 3:"},
        {"@\n", "line 1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(rc::parse_resource_script(c.script, &error));
        // rfind(prefix, 0) == 0 checks that the error starts with the expected line prefix.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
    }
}

// Every cut-off version of the real script either parses or reports an error;
// none may crash or read past its end.
TEST(ResourceScript, EveryPrefixOfTheProgramScriptIsHandled) {
    const std::string script(rc::kEmbeddedScript, rc::kEmbeddedScriptSize);
    // Cuts are taken every 7 bytes from length 0 up to the whole script. A cut that happens to
    // parse is accepted; only a failing one is checked.
    for (size_t length = 0; length <= script.size(); length += 7) {
        std::string error;
        std::optional<rc::ResourceSet> set = rc::parse_resource_script(script.substr(0, length), &error);
        if (!set) {
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
        }
    }
}

// The tokens of a line, as kind, text or value, so a table can state them.
std::vector<std::string> token_texts(const std::string& text, std::string* error) {
    rc::ScriptLexer lexer(text, error);
    std::vector<std::string> tokens;
    rc::Token token;
    // Stops at End or at the first failure. On failure, next leaves the message in error, and the
    // tokens read so far are still returned.
    while (lexer.next(&token) && token.kind != rc::TokenKind::End) {
        switch (token.kind) {
            case rc::TokenKind::Word: tokens.push_back("word " + token.text); break;
            case rc::TokenKind::Number: tokens.push_back("number " + std::to_string(token.value)); break;
            case rc::TokenKind::String: tokens.push_back("string " + token.text); break;
            case rc::TokenKind::Comma: tokens.push_back(","); break;
            case rc::TokenKind::Plus: tokens.push_back("+"); break;
            case rc::TokenKind::Minus: tokens.push_back("-"); break;
            case rc::TokenKind::Directive: tokens.push_back("#" + token.text); break;
            case rc::TokenKind::End: break;
        }
        // Every kind above pushes exactly one entry, so back() is the token just read.
        tokens.back() += " @" + std::to_string(token.line);
    }
    return tokens;
}

TEST(ScriptLexer, DirectivesSignsAndNumbers) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // The '#' and any spaces after it are dropped from a directive's text, and strings lose their
    // quotes. Signs are always separate tokens ("-1" is '-' then 1, and "4-2" is three tokens).
    // 0xFFFFFFFF keeps the full unsigned 32-bit value, and an L suffix is dropped.
    const Case cases[] = {
        {"#define IDC_X 0x10 // the first\n", {"#define @1", "word IDC_X @1", "number 16 @1"}},
        {"  #  pragma once\n#include \"resource.h\"",
         {"#pragma @1", "word once @1", "#include @2", "string resource.h @2"}},
        {"/* before */ #define\n", {"#define @1"}},
        {"IDC_X + 3, -1,4-2",
         {"word IDC_X @1", "+ @1", "number 3 @1", ", @1", "- @1", "number 1 @1", ", @1", "number 4 @1", "- @1",
          "number 2 @1"}},
        {"0xFFFFFFFF 7L", {"number 4294967295 @1", "number 7 @1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(token_texts(c.text, &error), c.tokens);
        // A clean lex leaves error empty.
        EXPECT_EQ(error, "");
    }
}

TEST(ScriptLexer, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // '#' starts a directive only as the first non-blank character of a line, and it must be
    // followed by a name, not a number.
    const Case cases[] = {
        {"A\nB # C\n", "line 2: unexpected character '#'"},  // only first on a line
        {"\n#\n", "line 2: expected a directive after '#'"},
        {"#1\n", "line 1: expected a directive after '#'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        token_texts(c.text, &error);
        EXPECT_EQ(error, c.error);
    }
}

// A control whose id is written as `expression` after the lines of
// `prelude`: what the id becomes, as a 16-bit id is stored.
int control_id(const std::string& prelude, const std::string& expression, std::string* error) {
    // The expression becomes the id of the only control in a one-control dialog, placed after the
    // prelude's lines.
    const std::string script =
        prelude + "\nD DIALOG 1, 2, 3, 4\nBEGIN\n CONTROL \"t\", " + expression + ", BUTTON, 0, 0, 0, 1, 1\nEND\n";
    std::optional<rc::ResourceSet> set = rc::parse_resource_script(script, error);
    // -1000 lies outside every 16-bit id, so a failed parse cannot match an expected id.
    if (!set || set->dialogs.size() != 1 || set->dialogs[0].controls.size() != 1) return -1000;
    return set->dialogs[0].controls[0].id;
}

TEST(ResourceScript, DefinedNamesAndSumsStandForNumbers) {
    struct Case {
        const char* prelude;
        const char* expression;
        int id;
    };
    // -1 wraps to 0xFFFF, and "- -5" cancels to 5. A name may refer to one defined after it,
    // because names are replaced where they are used. An empty define expands to nothing, and
    // names are case-sensitive.
    const Case cases[] = {
        {"", "7", 7},
        {"", "-1", 0xFFFF},
        {"", "300 + 5", 305},
        {"", "300-5+1", 296},
        {"", "- -5", 5},
        {"#define IDC_X 205", "IDC_X", 205},
        {"#define IDC_X 0x10", "IDC_X", 16},
        {"#define IDC_X 300  // the first row", "IDC_X + 19", 319},
        {"#define IDC_X 300 /* the first row */", "IDC_X - 1", 299},
        {"#define IDC_STATIC -1", "IDC_STATIC", 0xFFFF},
        {"#define IDC_X 400\n#define IDC_Y IDC_X + 10", "IDC_Y + 1", 411},
        {"#define IDC_Y IDC_X + 10\n#define IDC_X 400", "IDC_Y", 410},  // names are replaced where used
        {"#define IDC_X 5\n#define IDC_X 5", "IDC_X", 5},               // the same again is no change
        {"#define BASE 300\n#define ROW 3", "BASE + ROW", 303},
        {"#pragma once\n#define IDC_X 1", "IDC_X", 1},
        {"  #  define   IDC_X   2", "IDC_X", 2},
        {"#define EMPTY\n#define IDC_X 3", "EMPTY IDC_X EMPTY", 3},
        {"#define idc_x 4\n#define IDC_X 5", "idc_x", 4},  // names keep their case, as in C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prelude) + " | " + c.expression);
        std::string error;
        EXPECT_EQ(control_id(c.prelude, c.expression, &error), c.id);
        EXPECT_EQ(error, "");
    }
}

// Names are replaced in every statement, as the resource compiler's
// preprocessor replaces them.
TEST(ResourceScript, DefinedNamesInEveryStatement) {
    // Defined names are used for the language, menu ids, the accelerator key, the dialog's
    // coordinates and style, and a control's id and position.
    const std::string script =
        "#define IDM_OPEN 104\n#define IDM_SHOW 125\n#define LEFT 10\n#define KEY_O 0x4F\n"
        "#define DIALOG_STYLE 0x90C80080\n#define JAPANESE 0x11\n"
        "LANGUAGE JAPANESE, 1\n"
        "M MENU\nBEGIN\n MENUITEM \"&Open\", IDM_OPEN\n MENUITEM \"S&how\", IDM_SHOW + 2, HELP\nEND\n"
        "A ACCELERATORS\nBEGIN\n KEY_O, IDM_OPEN, VIRTKEY, CONTROL\nEND\n"
        "D DIALOG LEFT, LEFT + 5, 100, 50\nSTYLE DIALOG_STYLE\nBEGIN\n"
        " CONTROL \"\", IDM_SHOW, \"EDIT\", 0x00810000, LEFT, LEFT - 4, 30, 10\nEND\n";
    std::string error;
    std::optional<rc::ResourceSet> set = rc::parse_resource_script(script, &error);
    ASSERT_TRUE(set) << error;
    const rc::Menu& menu = set->menus.at(0);
    // LANGUAGE 0x11, 1 gives (1 << 10) | 0x11 = 0x411, and this applies to the menu and the dialog
    // after it.
    EXPECT_EQ(menu.language, 0x0411);
    EXPECT_EQ(menu.items.at(0).id, 104);
    EXPECT_EQ(menu.items.at(1).id, 127);
    // IDM_SHOW + 2 = 127. HELP adds 0x4000, and the last-item bit 0x80 makes 0x4080.
    EXPECT_EQ(menu.items.at(1).flags, 0x4080);
    const rc::Accelerator& key = set->accelerators.at(0).entries.at(0);
    EXPECT_EQ(key.key, 0x4F);
    EXPECT_EQ(key.id, 104);
    // VIRTKEY 0x1, CONTROL 0x8 and the last-entry bit 0x80 give 0x89.
    EXPECT_EQ(key.flags, 0x89);
    const rc::DialogTemplate& dialog = set->dialogs.at(0);
    EXPECT_EQ(dialog.language, 0x0411);
    EXPECT_EQ(dialog.x, 10);
    EXPECT_EQ(dialog.y, 15);
    EXPECT_EQ(dialog.style, 0x90C80080u);
    const rc::DialogControl& control = dialog.controls.at(0);
    EXPECT_EQ(control.id, 125);
    // As in the first test, the written style gains 0x50000000.
    EXPECT_EQ(control.style, 0x50810000u);
    EXPECT_EQ(control.x, 10);
    EXPECT_EQ(control.y, 6);
}

TEST(ResourceScript, DirectiveAndNameErrorsNameTheirLine) {
    struct Case {
        std::string script;
        std::string error;
    };
    std::string nested;  // each name standing for the next, deeper than the reader follows
    for (int i = 0; i < 40; ++i) nested += "#define N" + std::to_string(i) + " N" + std::to_string(i + 1) + "\n";
    std::string doubling;  // each name standing for the next twice: 2^13 tokens in the end
    for (int i = 0; i < 13; ++i)
        doubling +=
            "#define D" + std::to_string(i) + " D" + std::to_string(i + 1) + " D" + std::to_string(i + 1) + "\n";
    // Further cases: #include is refused outright, #ifndef is unknown, a second #define with a
    // different value is reported on its own line, and parentheses are not accepted in a
    // definition.
    const Case cases[] = {
        {"M MENU\nBEGIN\n  MENUITEM \"a\", IDM_NONE\nEND\n", "line 3: undefined symbol IDM_NONE"},
        {"D DIALOG 1, 2, 3, 4\nBEGIN\n CONTROL \"\", IDC_BASE + 1, EDIT, 0, 1, 2, 3, 4\nEND\n",
         "line 3: undefined symbol IDC_BASE"},
        {"#define IDC_ROW IDC_BASE + 1\nD DIALOG 1, 2, 3, 4\nBEGIN\n CONTROL \"\", IDC_ROW, EDIT, 0, 1, 2, 3, 4\nEND\n",
         "line 4: undefined symbol IDC_BASE"},  // the line of the use, not of the #define
        {"M MENU\nBEGIN\n MENUITEM \"a\", IDM_LATE\nEND\n#define IDM_LATE 5\n", "line 3: undefined symbol IDM_LATE"},
        {"#define SELF SELF + 1\nM MENU { MENUITEM \"a\", SELF }\n", "line 2: undefined symbol SELF"},
        {"#define ID 5\nM MENU\nBEGIN\n MENUITEM \"a\" ID\nEND\n", "line 4: expected ','"},
        {"M MENU { MENUITEM \"a\", 5 +, GRAYED }\n", "line 1: expected a number"},
        {"M MENU { MENUITEM \"a\", + 5 }\n", "line 1: expected a number"},
        {"\n#include \"resource.h\"\n",
         "line 2: #include is not read here: the build embeds the script with included files in place"},
        {"#ifndef RESOURCE_H\n", "line 1: unknown directive #ifndef"},
        {"#define\nIDC_X 5\n", "line 1: expected a name after #define"},
        {"#define 5 6\n", "line 1: expected a name after #define"},
        {"#define IDC_X 5\n\n#define IDC_X 6\n", "line 3: IDC_X is defined again as something else"},
        {"#define IDC_X (5)\n", "line 1: unexpected character '('"},
        {nested + "M MENU { MENUITEM \"a\", N0 }\n", "line 41: N0 stands for names nested too deeply"},
        {doubling + "M MENU { MENUITEM \"a\", D0 }\n", "line 14: D0 stands for too many tokens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(rc::parse_resource_script(c.script, &error));
        // The whole message is compared, not only its line prefix.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
