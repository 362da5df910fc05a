// A refused OK keeps the dialog open with what was read before the refused
// field stored, beeps, and puts the focus on that field with its text
// selected. Infinite and undefined numbers, periods of no length and a
// negative R_0 are refused like a field without a number.
#include <functional>
#include <vector>

#include <QLineEdit>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "dialogs/dialogs.h"
#include "model/parameters.h"
#include "platform/qt/qt_dialog_focus.h"

namespace {

// Drives a refusal in each dialog and checks how it is shown: for each RefusedCase the action
// types, moves the focus off the field to be refused, presses Enter and records whether the dialog
// stayed open, where the focus went and what the focused edit selects, then leaves with Escape.
// After the runner returns 1, the beep counter must have risen by one and check tests what OK
// stored before it stopped. The second test looks for a visible tool-tip label after the refusal
// and again after one more key; the last shows that the smallest sound values pass without a beep.
struct RefusedCase {
    const char* what;
    int (*runner)(HWND);
    std::vector<std::pair<int, QString>> typing;
    int refused_id;
    std::function<void()> check;  // what OK stored before the refusal
};

TEST_F(DialogTest, RefusedFieldIsPointedAtAndKeepsItsSetting) {
    // A field refused as the first typed stores nothing typed after it (R_0 refused keeps latent
    // 2.4 though 3 was typed), while fields before it keep what was typed; overflowing text such
    // as 1e400 or -1e999 is refused like inf and nan.
    const RefusedCase cases[] = {
        {"negative R_0",
         edit_main_parameters,
         {{205, "-0.5"}, {206, "3"}},
         205,
         [] {
             EXPECT_EQ(model_parameters.r0, 2.5);
             EXPECT_EQ(model_parameters.latent_period, 2.4);
         }},
        {"latent period of 0",
         edit_main_parameters,
         {{205, "3"}, {206, "0"}},
         206,
         [] {
             EXPECT_EQ(model_parameters.r0, 3);
             EXPECT_EQ(model_parameters.latent_period, 2.4);
         }},
        {"negative infectious period",
         edit_main_parameters,
         {{207, "-2"}},
         207,
         [] { EXPECT_EQ(model_parameters.infectious_period, 2.4); }},
        {"R_0 that is no number",
         edit_main_parameters,
         {{205, "nan"}},
         205,
         [] { EXPECT_EQ(model_parameters.r0, 2.5); }},
        {"T_max too large for a double",
         edit_main_parameters,
         {{205, "0"}, {208, "1e400"}},
         208,
         [] {
             EXPECT_EQ(model_parameters.r0, 0);
             EXPECT_EQ(model_parameters.step_count, 800);
         }},
        {"infinite E(0)",
         edit_main_parameters,
         {{206, "5"}, {211, "inf"}},
         211,
         [] {
             EXPECT_EQ(model_parameters.latent_period, 5);
             EXPECT_EQ(model_parameters.initial_state.E, 1);
         }},
        {"negative R(0), refused after every field was read",
         edit_main_parameters,
         {{212, "7"}, {213, "-1"}},
         213,
         [] {
             EXPECT_EQ(model_parameters.initial_state.I, 7);
             EXPECT_EQ(model_parameters.initial_state.R, -1);
             EXPECT_EQ(model_parameters.initial_state.S, 99999);
         }},
        {"undefined start of slot 2",
         edit_one_time_interventions,
         {{220, "0.5"}, {224, "-nan"}},
         224,
         [] {
             EXPECT_EQ(model_parameters.one_time[0].redct, 0.5);
             EXPECT_EQ(model_parameters.one_time[1].t_srt, 70);
         }},
        {"infinite off-threshold",
         edit_intermittent_intervention,
         {{251, "0.25"}, {253, "INF"}},
         253,
         [] {
             EXPECT_EQ(model_parameters.intermittent.reduction, 0.25);
             EXPECT_EQ(model_parameters.intermittent.off_threshold, 50);
         }},
        {"infinite ymin",
         edit_axis_scale,
         {{201, "5"}, {203, "-1e999"}},
         203,
         [] {
             EXPECT_EQ(chart_scale.xmin, 5);
             EXPECT_EQ(chart_scale.ymin, 0);
         }},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        // Counted from here, since earlier tests may have beeped.
        const int beeps = qt_beep_count();
        bool open = false;
        QWidget* focused = nullptr;
        QString selected, text;
        when_dialog_shown([&](DialogWindow* dialog) {
            for (const auto& [id, typed] : c.typing) type_into(dialog, id, typed);
            // Away from the field about to be refused, as after a Tab.
            dialog_item(dialog, c.typing.front().first == c.refused_id ? 213 : c.typing.front().first)
                ->setFocus(Qt::TabFocusReason);
            // The focus was moved to the first typed field, or to 213 when that is the refused
            // one; 213 is only needed by main-parameter cases, whose dialog has it, so focus found
            // on the refused field afterwards was put there by the refusal.
            press_key(dialog, Qt::Key_Return);
            open = still_open(dialog);
            focused = dialog->widget->focusWidget();
            // Focus on anything but a line edit leaves selected and text empty, which fails the
            // checks below.
            if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
                selected = edit->selectedText();
                text = edit->text();
            }
            EXPECT_EQ(focused, dialog_item(dialog, c.refused_id));
            press_key(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(c.runner(nullptr), 1);
        EXPECT_TRUE(open);
        EXPECT_EQ(qt_beep_count(), beeps + 1);
        EXPECT_FALSE(text.isEmpty());
        // The whole text is selected, so typing replaces it.
        EXPECT_EQ(selected, text);
        c.check();
    }
}

// A tool-tip window on the screen, if one is shown.
const QLabel* shown_tip() {
    // Only a visible label of tool-tip type counts, so a hidden leftover tip reads as gone.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->windowType() == Qt::ToolTip && label->isVisible()) return label;
    }
    return nullptr;
}

// The reason a field is refused shows at the field, as an edit control's
// balloon tip does, and goes at the next key typed into it; the dialog
// stays open.
TEST_F(DialogTest, RefusedFieldShowsItsReasonUntilTheNextKey) {
    const struct {
        int (*runner)(HWND);
        int id;
        const char* typed;
        const char* reason;
    } cases[] = {
        {edit_main_parameters, 206, "0", "must be above 0"},
        {edit_main_parameters, 205, "-1", "must be at least 0"},
        {edit_main_parameters, 211, "abc", "not a number"},
        {edit_one_time_interventions, 220, "80", "must be 1 or less"},
        {edit_intermittent_intervention, 251, "1.5", "must be 1 or less"},
    };
    // Each reason is checked as a part of the tip's text, not the whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        model_parameters = kDefaultParameters;
        bool open = false, shown = false, gone = false;
        QString tip;
        when_dialog_shown([&](DialogWindow* dialog) {
            type_into(dialog, c.id, c.typed);
            press_key(dialog, Qt::Key_Return);
            open = still_open(dialog);
            const QLabel* balloon = shown_tip();
            shown = balloon != nullptr;
            if (balloon) tip = balloon->text();
            // Goes to the field typed into last, the refused one, and must take the tip away.
            press_key(dialog, Qt::Key_5);
            gone = shown_tip() == nullptr;
            press_key(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(c.runner(nullptr), 1);
        EXPECT_TRUE(open);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(tip.contains(c.reason)) << tip.toStdString();
        EXPECT_TRUE(gone);
    }
}

TEST_F(DialogTest, SmallestSoundValuesAreTaken) {
    // Starts true so a dialog that is never shown also fails.
    bool refused = true;
    when_dialog_shown([&](DialogWindow* dialog) {
        type_into(dialog, 205, "0");
        // R_0 of 0 meets "at least 0" and 1e-300 is above 0, so neither is refused.
        type_into(dialog, 206, "1e-300");
        type_into(dialog, 207, "0.01");
        press_key(dialog, Qt::Key_Return);
        refused = still_open(dialog);
        if (refused) press_key(dialog, Qt::Key_Escape);
    });
    // Read before the runner; no beep may come after it.
    const int beeps = qt_beep_count();
    EXPECT_EQ(edit_main_parameters(nullptr), 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(qt_beep_count(), beeps);
    EXPECT_EQ(model_parameters.r0, 0);
    EXPECT_EQ(model_parameters.latent_period, 1e-300);
}

}  // namespace
