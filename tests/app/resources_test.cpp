// The embedded resource script, parsed: the menu, the accelerator table and
// the dialog templates as the program's windows and dialogs use them, each id
// checked against the command or control the C++ names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands.h"
#include "chart/parameter_plot.h"
#include "dialogs/fit_dialog.h"
#include "dialogs/parameter_plot_dialog.h"
#include "dialogs/sliders_dialog.h"
#include "fit/fit_settings.h"
#include "platform/rc/resources.h"
#include "platform/win32.h"
#include "settings/dialog_table.h"

namespace {

// The language that the menu, the accelerator table and each template in expected_dialogs must
// carry; the Sliders, fit and parameter plot templates are not checked for it.
constexpr uint16_t kJapanese = 0x0411;
// Whole style words compared bit for bit with the parsed controls: kLabel on every caption, kValue
// on the one static field, kEdit on typed fields, and the two button words on OK and on Cancel and
// Help.
constexpr uint32_t kLabel = 0x50020002;
constexpr uint32_t kValue = 0x50020001;
constexpr uint32_t kEdit = 0x50810000;
constexpr uint32_t kDefButton = 0x50010001;
constexpr uint32_t kButton = 0x50010000;
// Each template in expected_dialogs must carry exactly this style; the Sliders template is held
// only to two of its bits.
constexpr uint32_t kDialogStyle = 0x90C80080;

// One expected menu entry; a popup's children are compared by a separate expect_items call on that
// entry.
struct ExpectedItem {
    const char* text;
    int id;
    uint16_t flags;
};

// Compares one menu level in order, asserting the size first so that a missing or extra item stops
// before either vector is indexed past its end; SCOPED_TRACE adds the index to each failure.
void expect_items(const std::vector<rc::MenuItem>& items, const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].flags, expected[i].flags);
    }
}

// The menu is looked up by name, then its top level and each popup's children are compared in
// turn.
TEST(ProgramResources, MenuBarAndPopupsAsStored) {
    const rc::Menu* menu = rc::find_menu(rc::program_resources(), "Quorvane_menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->language, kJapanese);
    expect_items(menu->items, {{"&File", 0, 0x10},
                               {"&No intervention", 0, 0x10},
                               {"&Intervention", 0, 0x10},
                               {"&Scale", IDM_SCALE, 0},
                               {"&View", 0, 0x10},
                               {"&Help", IDM_HELP, 0x4080}});
    // A separator is stored as an empty item with id 0.
    expect_items(menu->items[0].children, {{"&Print", IDM_PRINT, 0},
                                           {"p&Rinter setup", IDM_PRINTER_SETUP, 0},
                                           {"", 0, 0},
                                           {"&Open scenario...", IDM_OPEN_SCENARIO, 0},
                                           {"&Save scenario as...", IDM_SAVE_SCENARIO, 0},
                                           {"Save data &as...", IDM_SAVE_DATA, 0},
                                           {"Open observe&d data...", IDM_OPEN_OBSERVED, 0},
                                           {"e&Xit", IDM_EXIT, 0x80}});
    // Both scheme popups end with the same Main parameters command, so one id is reached from two
    // places.
    expect_items(menu->items[1].children,
                 {{"&Calculate", IDM_CALCULATE, 0}, {"&Main parameters", IDM_MAIN_PARAMETERS, 0x80}});
    expect_items(menu->items[2].children, {{"&One-time    ", IDM_ONE_TIME, 0},
                                           {"&Intermittent", IDM_INTERMITTENT, 0},
                                           {"&Main parameters", IDM_MAIN_PARAMETERS, 0x80}});
    expect_items(menu->items[4].children, {{"&Compare with previous run", IDM_COMPARE, 0},
                                           {"&Fit to run", IDM_FIT_TO_RUN, 0},
                                           {"&Logarithmic y axis", IDM_LOG_AXIS, 0},
                                           {"", 0, 0},
                                           {"Run s&ummary", IDM_RUN_SUMMARY, 0},
                                           {"&Intervention periods", IDM_SHADE_PERIODS, 0},
                                           {"S&eries", 0, 0x10},
                                           {"", 0, 0},
                                           {"&Keep this run", IDM_KEEP_RUN, 0},
                                           {"Clea&r kept runs", IDM_CLEAR_KEPT_RUNS, 0},
                                           {"", 0, 0},
                                           {"&Observed data", IDM_SHOW_OBSERVED, 0},
                                           {"Fi&t to observed data...", IDM_FIT_OBSERVED, 0},
                                           {"", 0, 0},
                                           {"Sli&ders", IDM_SLIDERS, 0},
                                           {"&Parameter plot...", IDM_PARAMETER_PLOT, 0x80}});
    // One item per series, in the series' order, as the window counts them.
    expect_items(menu->items[4].children[6].children, {{"&Susceptible", IDM_SHOW_SUSCEPTIBLE + 0, 0},
                                                       {"&Exposed", IDM_SHOW_SUSCEPTIBLE + 1, 0},
                                                       {"&Infectious", IDM_SHOW_SUSCEPTIBLE + 2, 0},
                                                       {"&Recovered", IDM_SHOW_SUSCEPTIBLE + 3, 0},
                                                       {"&Daily infected", IDM_SHOW_SUSCEPTIBLE + 4, 0x80}});
    // Holds only if the series ids run on without a gap from IDM_SHOW_SUSCEPTIBLE, so code that
    // counts from the first id reaches daily infected at offset 4.
    EXPECT_EQ(IDM_SHOW_SUSCEPTIBLE + 4, IDM_SHOW_DAILY_INFECTED);
    // Scale and Help are commands on the bar itself and carry no popup.
    for (size_t i : {3, 5}) EXPECT_TRUE(menu->items[i].children.empty());
}

// Entries are compared at their stored index, so the same entries in another order fail.
TEST(ProgramResources, AcceleratorTableInStoredOrder) {
    const rc::AcceleratorTable* table = rc::find_accelerators(rc::program_resources(), "Quorvane_acc");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->language, kJapanese);
    // Key, id and flags as stored: one key code can appear twice with different flags for
    // different commands, and IDM_CALCULATE is reached from two keys.
    struct Row {
        uint16_t key, id;
        uint8_t flags;
    };
    const std::vector<Row> expected = {
        {0x50, IDM_PRINT, 0x09},          {0x52, IDM_PRINTER_SETUP, 0x09}, {0x58, IDM_EXIT, 0x09},
        {0x4E, IDM_CALCULATE, 0x09},      {0x43, IDM_CALCULATE, 0x09},     {0x4D, IDM_MAIN_PARAMETERS, 0x09},
        {0x4F, IDM_ONE_TIME, 0x09},       {0x49, IDM_INTERMITTENT, 0x09},  {0x53, IDM_SCALE, 0x09},
        {0x45, IDM_SAVE_DATA, 0x09},      {0x4B, IDM_COMPARE, 0x09},       {0x4F, IDM_OPEN_SCENARIO, 0x0D},
        {0x53, IDM_SAVE_SCENARIO, 0x0D},  {0x46, IDM_FIT_TO_RUN, 0x09},    {0x47, IDM_LOG_AXIS, 0x09},
        {0x55, IDM_RUN_SUMMARY, 0x09},    {0x48, IDM_SHADE_PERIODS, 0x09}, {0x4B, IDM_KEEP_RUN, 0x0D},
        {0x44, IDM_OPEN_OBSERVED, 0x09},  {0x54, IDM_FIT_OBSERVED, 0x09},  {0x4C, IDM_SLIDERS, 0x09},
        {0x57, IDM_PARAMETER_PLOT, 0x09}, {0x70, IDM_HELP, 0x81}};
    ASSERT_EQ(table->entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->entries[i].key, expected[i].key);
        EXPECT_EQ(table->entries[i].id, expected[i].id);
        EXPECT_EQ(table->entries[i].flags, expected[i].flags);
    }
}

// One expected control; id 0xFFFF is used for every caption, and text is a std::string so that
// one_time_controls can build captions by concatenation.
struct ExpectedControl {
    int id;
    const char* class_name;
    std::string text;
    int x, y, width, height;
    uint32_t style;
};

// One expected template, looked up by table->template_name, so the name the dialog code asks for
// is the name that is checked.
struct ExpectedDialog {
    const DialogTable* table;  // the fields the program shows and reads, and the template it asks for
    const char* caption;
    int x, y, width, height;
    std::vector<ExpectedControl> controls;
};

// The control of the table's field, as the dialog code finds it.
int field_id(const DialogTable& table, size_t field) {
    // Bounds the index, so a table with fewer fields than the template has edit controls gives the
    // expected id -2 instead of reading past the end of fields.
    return field < table.fields.size() ? table.fields[field].id : -2;  // -2: no such field
}

// Builds the one-time template's 33 controls: 15 captions, then 15 edit fields, then OK, Cancel
// and Help; rows are 20 apart and columns 80 apart.
std::vector<ExpectedControl> one_time_controls() {
    std::vector<ExpectedControl> controls;
    const int row_y[] = {10, 30, 50, 70, 90};
    const std::string labels[] = {"Redct", "t_srt", "t_stp"};
    // Captions come first, row by row; for k = 1 and j = 2 the caption is "t_stp2 " at x = 5 + 160
    // = 165, y = 30.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3; ++j)
            controls.push_back(
                {0xFFFF, "STATIC", labels[j] + std::to_string(k + 1) + " ", 5 + 80 * j, row_y[k], 35, 10, kLabel});
    // Edit k, j holds field 3k + j of one_time_table and sits 35 units right of its caption; for k
    // = 1 and j = 2 that is field 5 at x = 200, y = 30.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3; ++j)
            controls.push_back({field_id(one_time_table, 3 * k + j), "EDIT", "", 40 + 80 * j, row_y[k], 40, 10, kEdit});
    // The buttons share one row below the last field row at y = 90, with ids 1, 2 and 9 as in
    // every template here.
    controls.push_back({1, "BUTTON", "OK", 10, 110, 60, 14, kDefButton});
    controls.push_back({2, "BUTTON", "Cancel", 95, 110, 60, 14, kButton});
    controls.push_back({9, "BUTTON", "Help", 180, 110, 60, 14, kButton});
    return controls;
}

// Templates in the order they are checked; captions, geometry and control lists must match the
// resource exactly, including control order.
std::vector<ExpectedDialog> expected_dialogs() {
    // In the main parameters template field 4 is a STATIC control with kValue style, not an EDIT,
    // so that value is displayed rather than typed, yet it still counts as one of the table's
    // fields.
    return {
        {&main_parameters_table,
         "Change Parameter0",
         20,
         20,
         250,
         90,
         {{0xFFFF, "STATIC", "R_0 ", 10, 10, 35, 10, kLabel},
          {0xFFFF, "STATIC", "Latent day ", 85, 10, 40, 10, kLabel},
          {0xFFFF, "STATIC", "Infectious ", 165, 10, 40, 10, kLabel},
          {0xFFFF, "STATIC", "T_max ", 10, 30, 35, 10, kLabel},
          {0xFFFF, "STATIC", "S(0) ", 10, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "E(0) ", 70, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "I(0) ", 130, 50, 20, 10, kLabel},
          {0xFFFF, "STATIC", "R(0) ", 190, 50, 20, 10, kLabel},
          {field_id(main_parameters_table, 0), "EDIT", "", 45, 10, 35, 10, kEdit},
          {field_id(main_parameters_table, 1), "EDIT", "", 125, 10, 35, 10, kEdit},
          {field_id(main_parameters_table, 2), "EDIT", "", 205, 10, 35, 10, kEdit},
          {field_id(main_parameters_table, 3), "EDIT", "", 45, 30, 45, 10, kEdit},
          {field_id(main_parameters_table, 4), "STATIC", "", 30, 50, 30, 10, kValue},
          {field_id(main_parameters_table, 5), "EDIT", "", 90, 50, 37, 10, kEdit},
          {field_id(main_parameters_table, 6), "EDIT", "", 150, 50, 37, 10, kEdit},
          {field_id(main_parameters_table, 7), "EDIT", "", 210, 50, 37, 10, kEdit},
          {1, "BUTTON", "OK", 10, 70, 60, 14, kDefButton},
          {2, "BUTTON", "Cancel", 95, 70, 60, 14, kButton},
          {9, "BUTTON", "Help", 180, 70, 60, 14, kButton}}},
        {&one_time_table, "One-time intervention", 20, 20, 250, 130, one_time_controls()},
        {&intermittent_table,
         "One-time intervention",
         20,
         20,
         220,
         90,
         {{0xFFFF, "STATIC", "Reduction ", 10, 10, 50, 10, kLabel},
          {0xFFFF, "STATIC", "On_threshold ", 10, 40, 50, 10, kLabel},
          {0xFFFF, "STATIC", "Off_threshold ", 120, 40, 50, 10, kLabel},
          {field_id(intermittent_table, 0), "EDIT", "", 60, 10, 40, 10, kEdit},
          {field_id(intermittent_table, 1), "EDIT", "", 60, 40, 40, 10, kEdit},
          {field_id(intermittent_table, 2), "EDIT", "", 170, 40, 40, 10, kEdit},
          {1, "BUTTON", "OK", 12, 70, 50, 14, kDefButton},
          {2, "BUTTON", "Cancel", 72, 70, 50, 14, kButton},
          {9, "BUTTON", "Help", 132, 70, 50, 14, kButton}}},
        {&axis_scale_table,
         "Change Scale of Axis",
         6,
         15,
         194,
         83,
         {{0xFFFF, "STATIC", "xmin", 15, 12, 30, 10, kLabel},
          {0xFFFF, "STATIC", "xmax", 100, 12, 30, 10, kLabel},
          {0xFFFF, "STATIC", "ymin", 15, 36, 30, 10, kLabel},
          {0xFFFF, "STATIC", "ymax", 100, 36, 30, 10, kLabel},
          {field_id(axis_scale_table, 0), "EDIT", "", 40, 12, 50, 10, kEdit},
          {field_id(axis_scale_table, 1), "EDIT", "", 125, 12, 50, 10, kEdit},
          {field_id(axis_scale_table, 2), "EDIT", "", 40, 36, 50, 10, kEdit},
          {field_id(axis_scale_table, 3), "EDIT", "", 125, 36, 50, 10, kEdit},
          {1, "BUTTON", "OK", 12, 55, 50, 14, kDefButton},
          {2, "BUTTON", "Cancel", 72, 55, 50, 14, kButton},
          {9, "BUTTON", "Help", 132, 55, 50, 14, kButton}}},
    };
}

// For each template: the header values, then every control in order, then each table field's id
// exactly once.
TEST(ProgramResources, DialogTemplatesControlByControl) {
    for (const ExpectedDialog& want : expected_dialogs()) {
        SCOPED_TRACE(want.table->template_name);
        const rc::DialogTemplate* dialog = rc::find_dialog(rc::program_resources(), want.table->template_name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->language, kJapanese);
        EXPECT_EQ(dialog->caption, want.caption);
        EXPECT_EQ(dialog->style, kDialogStyle);
        EXPECT_EQ(dialog->x, want.x);
        EXPECT_EQ(dialog->y, want.y);
        EXPECT_EQ(dialog->width, want.width);
        EXPECT_EQ(dialog->height, want.height);
        // ASSERT returns from the whole test, so a missing template or a control count mismatch
        // also skips every template after it.
        ASSERT_EQ(dialog->controls.size(), want.controls.size());
        for (size_t i = 0; i < want.controls.size(); ++i) {
            // Traced from one, so the reported number counts controls from the first.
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
        // Every field of the table has its control, once.
        for (const DialogField& field : want.table->fields) {
            // The count must be exactly 1: a field with no control, or with two controls sharing
            // its id, fails.
            const auto same_id = [&](const rc::DialogControl& control) { return control.id == field.id; };
            EXPECT_EQ(std::count_if(dialog->controls.begin(), dialog->controls.end(), same_id), 1) << field.id;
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
    // Masks only the visible and caption bits: the caption bit must be set and WS_VISIBLE clear,
    // leaving the showing to the program.
    EXPECT_EQ(dialog->style & (WS_VISIBLE | WS_CAPTION), static_cast<uint32_t>(WS_CAPTION));
    // Three controls per slider row plus the final status line; were kSliderRows 4, that would be
    // 13.
    ASSERT_EQ(dialog->controls.size(), 3u * kSliderRows + 1);
    for (int k = 0; k < kSliderRows; ++k) {
        SCOPED_TRACE(k);
        // Row k starts at control 3k: caption, trackbar, then value text, each id offset by k from
        // its own base.
        const rc::DialogControl* row = &dialog->controls[3 * k];
        EXPECT_EQ(row[0].id, kSliderCaption + k);
        EXPECT_EQ(row[0].class_name, "STATIC");
        EXPECT_EQ(row[1].id, kSliderTrackbar + k);
        EXPECT_EQ(row[1].class_name, "MSCTLS_TRACKBAR32");
        EXPECT_EQ(row[1].style, static_cast<uint32_t>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_NOTICKS));
        EXPECT_EQ(row[2].id, kSliderValue + k);
        EXPECT_EQ(row[2].class_name, "STATIC");
        // The trackbar's top must lie above the caption's bottom, so the two share a row.
        EXPECT_LT(row[1].y, row[0].y + row[0].height);
        // Written as less than x + 1, so each control's right edge is at or left of the next one's
        // left edge: the three may touch but not overlap.
        EXPECT_LT(row[0].x + row[0].width, row[1].x + 1);
        EXPECT_LT(row[1].x + row[1].width, row[2].x + 1);
    }
    EXPECT_EQ(dialog->controls.back().id, kSliderStatus);
}

// Returns the first control with the id, or nullptr; a duplicate id is caught by controls_with_id,
// which counts them.
const rc::DialogControl* control_with_id(const rc::DialogTemplate& dialog, int id) {
    for (const rc::DialogControl& control : dialog.controls)
        if (control.id == id) return &control;
    return nullptr;
}

int controls_with_id(const rc::DialogTemplate& dialog, int id) {
    return static_cast<int>(std::count_if(dialog.controls.begin(), dialog.controls.end(),
                                          [id](const rc::DialogControl& control) { return control.id == id; }));
}

bool is_check_box(const rc::DialogControl& control) {
    // The low four style bits hold a button's kind, so a BUTTON counts only when that kind is
    // BS_AUTOCHECKBOX; push buttons such as OK are left out.
    return control.class_name == "BUTTON" && (control.style & 0x0F) == static_cast<uint32_t>(BS_AUTOCHECKBOX);
}

// The fit's dialog of each scheme: a row per setting the scheme may fit, a
// check box captioned with the setting's name and its two bounds, at the ids
// the dialog counts through, and no more check boxes than settings.
TEST(ProgramResources, EachFitTemplateHasARowPerSettingTheSchemeFits) {
    // Each scheme has its own template, named by fit_dialog_template, and its own list of fittable
    // settings.
    for (InterventionMode scheme : {NoIntervention, OneTime, Intermittent}) {
        SCOPED_TRACE(fit_dialog_template(scheme));
        const rc::DialogTemplate* dialog = rc::find_dialog(rc::program_resources(), fit_dialog_template(scheme));
        ASSERT_NE(dialog, nullptr);
        const std::vector<std::string_view> names = fittable_settings(scheme);
        for (int k = 0; k < static_cast<int>(names.size()); ++k) {
            SCOPED_TRACE(names[k]);
            // The check box, low edit and high edit of a setting all use its index k in
            // fittable_settings as the offset from their base ids.
            const rc::DialogControl* check = control_with_id(*dialog, IDC_FIT_CHECK + k);
            ASSERT_NE(check, nullptr);
            EXPECT_TRUE(is_check_box(*check));
            EXPECT_EQ(check->text, names[k]);
            for (int id : {IDC_FIT_CHECK + k, IDC_FIT_LOW + k, IDC_FIT_HIGH + k}) {
                EXPECT_EQ(controls_with_id(*dialog, id), 1) << id;
                const rc::DialogControl* control = control_with_id(*dialog, id);
                // A missing control has already failed the count check; skipping it avoids
                // dereferencing null.
                if (!control) continue;
                // The same y as the check box keeps both bounds on the setting's row.
                EXPECT_EQ(control->y, check->y) << id;
                if (id != IDC_FIT_CHECK + k) {
                    EXPECT_EQ(control->class_name, "EDIT") << id;
                }
            }
        }
        // An equal count rules out check boxes beyond the fittable settings.
        EXPECT_EQ(std::count_if(dialog->controls.begin(), dialog->controls.end(), is_check_box),
                  static_cast<std::ptrdiff_t>(names.size()));
    }
}

// The parameter plot's dialog: each control its code names, of the kind it
// treats it as, once.
TEST(ProgramResources, TheParameterPlotTemplateHasEachControlItsDialogNames) {
    const rc::DialogTemplate* dialog = rc::find_dialog(rc::program_resources(), "PARAMETER_PLOT");
    ASSERT_NE(dialog, nullptr);
    struct Named {
        int id;
        const char* class_name;
    };
    // Id and class pairs: the reason text, then two groups of a setting combo box with from, to
    // and step edits, the second group offset by kPlotSecondOffset, then the outcome buttons.
    std::vector<Named> named = {{kPlotReasonId, "STATIC"}};
    for (int offset : {0, static_cast<int>(kPlotSecondOffset)}) {
        named.push_back({kPlotSettingId + offset, "COMBOBOX"});
        for (int id : {kPlotFromId, kPlotToId, kPlotStepId}) named.push_back({id + offset, "EDIT"});
    }
    for (int outcome = 0; outcome < kPlotOutcomes; ++outcome) named.push_back({kPlotOutcomeId + outcome, "BUTTON"});
    for (const Named& want : named) {
        SCOPED_TRACE(want.id);
        EXPECT_EQ(controls_with_id(*dialog, want.id), 1);
        const rc::DialogControl* control = control_with_id(*dialog, want.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->class_name, want.class_name);
    }
    // Only the outcome buttons may be check boxes, so their count must equal kPlotOutcomes.
    EXPECT_EQ(std::count_if(dialog->controls.begin(), dialog->controls.end(), is_check_box),
              static_cast<std::ptrdiff_t>(kPlotOutcomes));
}

// Lookups ignore case, and each lookup function searches only its own resource type.
TEST(ProgramResources, NamesMatchWithoutRegardToCaseAndUnknownNamesFindNothing) {
    const rc::ResourceSet& set = rc::program_resources();
    EXPECT_NE(rc::find_menu(set, "QUORVANE_MENU"), nullptr);
    EXPECT_NE(rc::find_menu(set, "quorvane_menu"), nullptr);
    EXPECT_NE(rc::find_dialog(set, "cng_scale"), nullptr);
    // A name close to a real one but not equal to it finds nothing.
    EXPECT_EQ(rc::find_dialog(set, "Cng_Para3"), nullptr);
    EXPECT_EQ(rc::find_menu(set, "Quorvane_acc"), nullptr);  // names are per resource type
    // A null name and an integer id made with MAKEINTRESOURCEA both give nullptr rather than a
    // match.
    EXPECT_EQ(rc::find_accelerators(set, nullptr), nullptr);
    EXPECT_EQ(rc::find_dialog(set, MAKEINTRESOURCEA(100)), nullptr);
}

}  // namespace
