// The embedded resource script, parsed: the menu, the accelerator table and
// the four dialog templates as the program's windows and dialogs use them,
// and what the parser does with scripts it cannot read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rc/resources.h"
#include "platform/win32.h"

namespace rc {
extern const char kEmbeddedScript[];
extern const std::size_t kEmbeddedScriptSize;
}  // namespace rc

namespace {

constexpr uint16_t kJapanese = 0x0411;
constexpr uint32_t kLabel = 0x50020002;
constexpr uint32_t kValue = 0x50020001;
constexpr uint32_t kEdit = 0x50810000;
constexpr uint32_t kDefButton = 0x50010001;
constexpr uint32_t kButton = 0x50010000;
constexpr uint32_t kDialogStyle = 0x90C80080;

struct ExpectedItem {
    const char* text;
    int id;
    uint16_t flags;
};

void expect_items(const std::vector<rc::MenuItem>& items, const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].flags, expected[i].flags);
    }
}

TEST(ProgramResources, MenuBarAndPopupsAsStored) {
    const rc::Menu* menu = rc::find_menu(rc::program_resources(), "Quorvane_menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->language, kJapanese);
    expect_items(menu->items, {{"&File", 0, 0x10},
                               {"&No intervention", 0, 0x10},
                               {"&Intervention", 0, 0x10},
                               {"&Scale", 114, 0},
                               {"&View", 0, 0x10},
                               {"&Help", 107, 0x4080}});
    // A separator is stored as an empty item with id 0.
    expect_items(menu->items[0].children, {{"&Print", 104, 0},
                                           {"p&Rinter setup", 105, 0},
                                           {"", 0, 0},
                                           {"&Open scenario...", 119, 0},
                                           {"&Save scenario as...", 120, 0},
                                           {"Save data &as...", 115, 0},
                                           {"Open observe&d data...", 140, 0},
                                           {"e&Xit", 106, 0x80}});
    expect_items(menu->items[1].children, {{"&Calculate", 108, 0}, {"&Main parameters", 110, 0x80}});
    expect_items(menu->items[2].children,
                 {{"&One-time    ", 111, 0}, {"&Intermittent", 112, 0}, {"&Main parameters", 110, 0x80}});
    expect_items(menu->items[4].children, {{"&Compare with previous run", 116, 0},
                                           {"&Fit to run", 118, 0},
                                           {"&Logarithmic y axis", 117, 0},
                                           {"", 0, 0},
                                           {"Run s&ummary", 121, 0},
                                           {"&Intervention periods", 122, 0},
                                           {"S&eries", 0, 0x10},
                                           {"", 0, 0},
                                           {"&Keep this run", 123, 0},
                                           {"Clea&r kept runs", 124, 0},
                                           {"", 0, 0},
                                           {"&Observed data", 141, 0},
                                           {"Fi&t to observed data...", 142, 0},
                                           {"", 0, 0},
                                           {"Sli&ders", 130, 0},
                                           {"&Parameter plot...", 131, 0x80}});
    expect_items(menu->items[4].children[6].children, {{"&Susceptible", 125, 0},
                                                       {"&Exposed", 126, 0},
                                                       {"&Infectious", 127, 0},
                                                       {"&Recovered", 128, 0},
                                                       {"&Daily infected", 129, 0x80}});
    for (size_t i : {3, 5}) EXPECT_TRUE(menu->items[i].children.empty());
}

TEST(ProgramResources, AcceleratorTableInStoredOrder) {
    const rc::AcceleratorTable* table = rc::find_accelerators(rc::program_resources(), "Quorvane_acc");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->language, kJapanese);
    struct Row {
        uint16_t key, id;
        uint8_t flags;
    };
    const std::vector<Row> expected = {{0x50, 104, 0x09}, {0x52, 105, 0x09}, {0x58, 106, 0x09},
                                       {0x4E, 108, 0x09}, {0x43, 108, 0x09}, {0x4D, 110, 0x09},
                                       {0x4F, 111, 0x09}, {0x49, 112, 0x09}, {0x53, 114, 0x09},
                                       {0x45, 115, 0x09}, {0x4B, 116, 0x09}, {0x4F, 119, 0x0D},
                                       {0x53, 120, 0x0D}, {0x46, 118, 0x09}, {0x47, 117, 0x09},
                                       {0x55, 121, 0x09}, {0x48, 122, 0x09}, {0x4B, 123, 0x0D},
                                       {0x44, 140, 0x09}, {0x54, 142, 0x09}, {0x4C, 130, 0x09},
                                       {0x57, 131, 0x09}, {0x70, 107, 0x81}};
    ASSERT_EQ(table->entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->entries[i].key, expected[i].key);
        EXPECT_EQ(table->entries[i].id, expected[i].id);
        EXPECT_EQ(table->entries[i].flags, expected[i].flags);
    }
}

struct ExpectedControl {
    int id;
    const char* class_name;
    std::string text;
    int x, y, width, height;
    uint32_t style;
};

struct ExpectedDialog {
    const char* asked_as;  // the name the program asks for
    const char* caption;
    int x, y, width, height;
    std::vector<ExpectedControl> controls;
};

std::vector<ExpectedControl> one_time_controls() {
    std::vector<ExpectedControl> controls;
    const int row_y[] = {10, 30, 50, 70, 90};
    const std::string labels[] = {"Redct", "t_srt", "t_stp"};
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3; ++j)
            controls.push_back({0xFFFF, "STATIC", labels[j] + std::to_string(k + 1) + " ", 5 + 80 * j, row_y[k],
                                35, 10, kLabel});
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3; ++j)
            controls.push_back({220 + 3 * k + j, "EDIT", "", 40 + 80 * j, row_y[k], 40, 10, kEdit});
    controls.push_back({1, "BUTTON", "OK", 10, 110, 60, 14, kDefButton});
    controls.push_back({2, "BUTTON", "Cancel", 95, 110, 60, 14, kButton});
    controls.push_back({9, "BUTTON", "Help", 180, 110, 60, 14, kButton});
    return controls;
}

std::vector<ExpectedDialog> expected_dialogs() {
    return {
        {"Cng_Para0", "Change Parameter0", 20, 20, 250, 90,
         {{0xFFFF, "STATIC", "R_0 ", 10, 10, 35, 10, kLabel},
          {0xFFFF, "STATIC", "Latent day ", 85, 10, 40, 10, kLabel},
          {0xFFFF, "STATIC", "Infectious ", 165, 10, 40, 10, kLabel},
          {0xFFFF, "STATIC", "T_max ", 10, 30, 35, 10, kLabel},
          {0xFFFF, "STATIC", "S(0) ", 10, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "E(0) ", 70, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "I(0) ", 130, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "R(0) ", 190, 50, 20, 10, kLabel},
          {205, "EDIT", "", 45, 10, 35, 10, kEdit},
          {206, "EDIT", "", 125, 10, 35, 10, kEdit},
          {207, "EDIT", "", 205, 10, 35, 10, kEdit},
          {208, "EDIT", "", 45, 30, 45, 10, kEdit},
          {210, "STATIC", "", 30, 50, 30, 10, kValue},
          {211, "EDIT", "", 90, 50, 37, 10, kEdit},
          {212, "EDIT", "", 150, 50, 37, 10, kEdit},
          {213, "EDIT", "", 210, 50, 37, 10, kEdit},
          {1, "BUTTON", "OK", 10, 70, 60, 14, kDefButton},
          {2, "BUTTON", "Cancel", 95, 70, 60, 14, kButton},
          {9, "BUTTON", "Help", 180, 70, 60, 14, kButton}}},
        {"Cng_Para1", "One-time intervention", 20, 20, 250, 130, one_time_controls()},
        {"Cng_Para2", "One-time intervention", 20, 20, 220, 90,
         {{0xFFFF, "STATIC", "Reduction ", 10, 10, 50, 10, kLabel},
          {0xFFFF, "STATIC", "On_threshold ", 10, 40, 50, 10, kLabel},
          {0xFFFF, "STATIC", "Off_threshold ", 120, 40, 50, 10, kLabel},
          {251, "EDIT", "", 60, 10, 40, 10, kEdit},
          {252, "EDIT", "", 60, 40, 40, 10, kEdit},
          {253, "EDIT", "", 170, 40, 40, 10, kEdit},
          {1, "BUTTON", "OK", 12, 70, 50, 14, kDefButton},
          {2, "BUTTON", "Cancel", 72, 70, 50, 14, kButton},
          {9, "BUTTON", "Help", 132, 70, 50, 14, kButton}}},
        {"Cng_Scale", "Change Scale of Axis", 6, 15, 194, 83,
         {{0xFFFF, "STATIC", "xmin", 15, 12, 30, 10, kLabel},
          {0xFFFF, "STATIC", "xmax", 100, 12, 30, 10, kLabel},
          {0xFFFF, "STATIC", "ymin", 15, 36, 30, 10, kLabel},
          {0xFFFF, "STATIC", "ymax", 100, 36, 30, 10, kLabel},
          {201, "EDIT", "", 40, 12, 50, 10, kEdit},
          {202, "EDIT", "", 125, 12, 50, 10, kEdit},
          {203, "EDIT", "", 40, 36, 50, 10, kEdit},
          {204, "EDIT", "", 125, 36, 50, 10, kEdit},
          {1, "BUTTON", "OK", 12, 55, 50, 14, kDefButton},
          {2, "BUTTON", "Cancel", 72, 55, 50, 14, kButton},
          {9, "BUTTON", "Help", 132, 55, 50, 14, kButton}}},
    };
}

TEST(ProgramResources, DialogTemplatesControlByControl) {
    for (const ExpectedDialog& want : expected_dialogs()) {
        SCOPED_TRACE(want.asked_as);
        const rc::DialogTemplate* dialog = rc::find_dialog(rc::program_resources(), want.asked_as);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->language, kJapanese);
        EXPECT_EQ(dialog->caption, want.caption);
        EXPECT_EQ(dialog->style, kDialogStyle);
        EXPECT_EQ(dialog->x, want.x);
        EXPECT_EQ(dialog->y, want.y);
        EXPECT_EQ(dialog->width, want.width);
        EXPECT_EQ(dialog->height, want.height);
        ASSERT_EQ(dialog->controls.size(), want.controls.size());
        for (size_t i = 0; i < want.controls.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const rc::DialogControl& got = dialog->controls[i];
            const ExpectedControl& w = want.controls[i];
            EXPECT_EQ(got.id, w.id);
            EXPECT_EQ(got.class_name, w.class_name);
            EXPECT_EQ(got.text, w.text);
            EXPECT_EQ(got.style, w.style);
            EXPECT_EQ(got.x, w.x);
            EXPECT_EQ(got.y, w.y);
            EXPECT_EQ(got.width, w.width);
            EXPECT_EQ(got.height, w.height);
        }
    }
}

// The Sliders window: a row per slider of a caption, a trackbar control named
// by its class and a value text, then a status line; it is shown by the
// program, not by the template.
TEST(ProgramResources, TheSlidersTemplateHasATrackbarRowPerSlider) {
    const rc::DialogTemplate* dialog = rc::find_dialog(rc::program_resources(), "Sliders");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Sliders");
    EXPECT_EQ(dialog->style & (WS_VISIBLE | WS_CAPTION), static_cast<uint32_t>(WS_CAPTION));
    ASSERT_EQ(dialog->controls.size(), 3u * 6 + 1);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const rc::DialogControl* row = &dialog->controls[3 * k];
        EXPECT_EQ(row[0].id, 400 + k);
        EXPECT_EQ(row[0].class_name, "STATIC");
        EXPECT_EQ(row[1].id, 410 + k);
        EXPECT_EQ(row[1].class_name, "MSCTLS_TRACKBAR32");
        EXPECT_EQ(row[1].style, static_cast<uint32_t>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_NOTICKS));
        EXPECT_EQ(row[2].id, 420 + k);
        EXPECT_EQ(row[2].class_name, "STATIC");
        EXPECT_LT(row[1].y, row[0].y + row[0].height);
        EXPECT_LT(row[0].x + row[0].width, row[1].x + 1);
        EXPECT_LT(row[1].x + row[1].width, row[2].x + 1);
    }
    EXPECT_EQ(dialog->controls.back().id, 430);
}

TEST(ProgramResources, NamesMatchWithoutRegardToCaseAndUnknownNamesFindNothing) {
    const rc::ResourceSet& set = rc::program_resources();
    EXPECT_NE(rc::find_menu(set, "QUORVANE_MENU"), nullptr);
    EXPECT_NE(rc::find_menu(set, "quorvane_menu"), nullptr);
    EXPECT_NE(rc::find_dialog(set, "cng_scale"), nullptr);
    EXPECT_EQ(rc::find_dialog(set, "Cng_Para3"), nullptr);
    EXPECT_EQ(rc::find_menu(set, "Quorvane_acc"), nullptr);  // names are per resource type
    EXPECT_EQ(rc::find_accelerators(set, nullptr), nullptr);
    EXPECT_EQ(rc::find_dialog(set, MAKEINTRESOURCEA(100)), nullptr);
}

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
    EXPECT_EQ(menu.language, (2 << 10) | 9);
    EXPECT_EQ(menu.items.at(0).text, "Say \"hi\"");
    EXPECT_EQ(menu.items.at(0).id, 16);
    EXPECT_EQ(menu.items.at(0).flags, 0x0009);
    EXPECT_EQ(menu.items.at(1).flags, 0x0090);
    EXPECT_EQ(menu.items.at(1).children.at(0).flags, 0x0080);
    const std::vector<rc::Accelerator>& keys = set->accelerators.at(0).entries;
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, 'a');
    EXPECT_EQ(keys[0].flags, 0);
    EXPECT_EQ(keys[1].key, 3);  // Ctrl+C as a character
    EXPECT_EQ(keys[2].key, 'K');
    EXPECT_EQ(keys[2].flags, 0x15);
    EXPECT_EQ(keys[3].key, 65);
    EXPECT_EQ(keys[3].flags, 0x80);
    const rc::DialogTemplate& dialog = set->dialogs.at(0);
    EXPECT_EQ(dialog.style, 0x80880000u);  // no STYLE: popup, border, system menu
    EXPECT_EQ(dialog.controls.at(0).id, 0xFFFF);
    EXPECT_EQ(dialog.controls.at(0).class_name, "BUTTON");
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
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
    }
}

// Every cut-off version of the real script either parses or reports an error;
// none may crash or read past its end.
TEST(ResourceScript, EveryPrefixOfTheProgramScriptIsHandled) {
    const std::string script(rc::kEmbeddedScript, rc::kEmbeddedScriptSize);
    for (size_t length = 0; length <= script.size(); length += 7) {
        std::string error;
        std::optional<rc::ResourceSet> set = rc::parse_resource_script(script.substr(0, length), &error);
        if (!set) {
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
        }
    }
}

}  // namespace
