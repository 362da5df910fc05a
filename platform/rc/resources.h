// The resource script, parsed into plain records.
//
// The program's menu, accelerator table and dialog templates are written once,
// in resources/quorvane.rc. On this platform the script is embedded in the
// binary and parsed at start into the records below; windows and dialogs are
// then built from the records, so parsing and building are tested apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// Menu item flags, as the resource compiler stores them.
constexpr uint16_t kMenuGrayed = 0x0001;
constexpr uint16_t kMenuInactive = 0x0002;
constexpr uint16_t kMenuChecked = 0x0008;
constexpr uint16_t kMenuPopup = 0x0010;
constexpr uint16_t kMenuBarBreak = 0x0020;
constexpr uint16_t kMenuBreak = 0x0040;
constexpr uint16_t kMenuEnd = 0x0080;
constexpr uint16_t kMenuHelp = 0x4000;

struct MenuItem {
    std::string text;                // as stored, with '&' marking the mnemonic
    int id = 0;                      // command id; 0 for separators and popups
    uint16_t flags = 0;              // the kMenu flags above
    std::vector<MenuItem> children;  // the items of a popup
};

struct Menu {
    std::string name;
    uint16_t language = 0;
    std::vector<MenuItem> items;  // the menu bar, left to right
};

struct Accelerator {
    uint8_t flags = 0;  // FVIRTKEY, FCONTROL, ..., 0x80 on the last entry
    uint16_t key = 0;   // virtual-key code
    uint16_t id = 0;    // command id
};

struct AcceleratorTable {
    std::string name;
    uint16_t language = 0;
    std::vector<Accelerator> entries;
};

struct DialogControl {
    std::string text;
    int id = 0;              // 0xFFFF for -1
    std::string class_name;  // upper case: STATIC, EDIT, BUTTON
    uint32_t style = 0;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
};

struct DialogTemplate {
    std::string name;
    uint16_t language = 0;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    uint32_t style = 0;
    std::string caption;
    std::vector<DialogControl> controls;  // template order, also tab order
};

struct ResourceSet {
    std::vector<Menu> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<DialogTemplate> dialogs;
};

// Parses a resource script. On a syntax error returns nothing and puts a
// message naming the line in *error.
std::optional<ResourceSet> parse_resource_script(const std::string& text, std::string* error);

// Look-ups by name, without regard to case, as the platform matches them.
const Menu* find_menu(const ResourceSet& set, const char* name);
const AcceleratorTable* find_accelerators(const ResourceSet& set, const char* name);
const DialogTemplate* find_dialog(const ResourceSet& set, const char* name);

// The script built into this program (resources/quorvane.rc), parsed once.
const ResourceSet& program_resources();

}  // namespace rc
