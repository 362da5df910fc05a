// The platform's dialogs on Qt: templates, keys, focus, modality and the text
// of controls, with a procedure that records what it is sent.
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "platform/qt/qt_dialog_edit.h"

namespace {

// One call to the procedure, reduced to what the tests compare. The defaulted equality lets a
// whole recorded sequence be checked against an expected vector in one assertion.
struct Received {
    UINT message;
    int id;  // low word of wParam
    LPARAM lparam;
    bool operator==(const Received&) const = default;
};

// These globals are shared by recording_proc and the tests, and they outlive each test; SetUp
// resets them before every test.
std::vector<Received> received;
std::vector<WPARAM> command_words;  // each WM_COMMAND's whole wParam: the id and the notification
// Returned for WM_INITDIALOG. The focus test depends on TRUE, which leaves the layer to put the
// focus on the first field.
INT_PTR init_answer = TRUE;
INT_PTR end_during_init = -1;  // >= 0: EndDialog with it at WM_INITDIALOG

// Records every message and ends nothing: the dialog must stay open whatever
// the user presses.
INT_PTR CALLBACK recording_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // Recorded before any answer is given, so WM_INITDIALOG is in the list even when the procedure
    // ends the dialog while handling it.
    received.push_back({message, LOWORD(wparam), lparam});
    if (message == WM_COMMAND) command_words.push_back(wparam);
    if (message == WM_INITDIALOG) {
        // The focus test expects exactly this text to be selected in control 205 once the dialog
        // shows.
        SetDlgItemTextA(dialog, 205, "2.50");
        // The dialog ends before it is shown; DialogBoxParamA must then return this value.
        if (end_during_init >= 0) EndDialog(dialog, end_during_init);
        return init_answer;
    }
    // Every other message is left unhandled, so any ending of the dialog comes from an EndDialog
    // call in a test's action.
    return FALSE;
}

class DialogLayer : public DialogTest {
protected:
    // Without this reset, a previous test's end_during_init of 5 would end the next dialog during
    // its initialisation.
    void SetUp() override {
        DialogTest::SetUp();
        received.clear();
        command_words.clear();
        init_answer = TRUE;
        end_during_init = -1;
    }
};

// Each visible widget adds 1, since the bool converts to 0 or 1. Comparing the count before and
// after a call shows whether the call left a window on screen.
int visible_windows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
    return count;
}

// A name with no template and a null name both give -1. The procedure receives not even
// WM_INITDIALOG.
TEST_F(DialogLayer, UnknownTemplateGivesMinusOneWithoutShowingAnything) {
    int before = visible_windows();
    EXPECT_EQ(DialogBoxParamA(nullptr, "Cng_Para9", nullptr, recording_proc, 0), -1);
    EXPECT_EQ(DialogBoxParamA(nullptr, nullptr, nullptr, recording_proc, 0), -1);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(visible_windows(), before);
}

TEST_F(DialogLayer, TemplateNamesMatchWithoutRegardToCase) {
    QString caption;
    // The action runs inside the modal loop that DialogBoxParamA starts, and the value passed to
    // EndDialog becomes that call's return value.
    when_dialog_shown([&](DialogWindow* dialog) {
        caption = dialog->widget->windowTitle();
        EndDialog(dialog, 7);
    });
    // This mixed-case name selects the same template as "Cng_Scale", whose caption is checked
    // below.
    EXPECT_EQ(DialogBoxParamA(nullptr, "cNG_sCALE", nullptr, recording_proc, 0), 7);
    EXPECT_EQ(caption, "Change Scale of Axis");
}

// Enter presses the focused button or else the default one, Escape and the
// close box are Cancel, a click is its button; none of them ends the dialog.
TEST_F(DialogLayer, KeysAndButtonsBecomeCommandsAndOnlyEndDialogEnds) {
    // Holds one entry, taken after all seven inputs, to show that none of them closed the dialog.
    std::vector<bool> open_after_each;
    when_dialog_shown([&](DialogWindow* dialog) {
        auto* cancel = static_cast<QPushButton*>(dialog_item(dialog, IDCANCEL));
        // No button has focus here, so Return and keypad Enter both go to the default button and
        // arrive as IDOK.
        QTest::keyClick(dialog_item(dialog, 206), Qt::Key_Return);
        QTest::keyClick(dialog_item(dialog, 206), Qt::Key_Enter, Qt::KeypadModifier);
        // With a button focused, Return presses that button, IDCANCEL, rather than the default.
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QTest::keyClick(dialog_item(dialog, 211), Qt::Key_Escape);
        dialog->widget->close();
        QTest::mouseClick(dialog_item(dialog, 9), Qt::LeftButton);
        QTest::mouseClick(dialog_item(dialog, IDOK), Qt::LeftButton);
        // Seven commands have arrived and the dialog is still open, because recording_proc never
        // calls EndDialog.
        open_after_each.push_back(still_open(dialog));
        EndDialog(dialog, 42);
    });
    // The last argument, 1234, reaches the procedure as WM_INITDIALOG's lParam, as the first
    // expected entry shows.
    EXPECT_EQ(DialogBoxParamA(nullptr, "Cng_Para0", nullptr, recording_proc, 1234), 42);
    // Commands carry the button's id in the low word and 0 as lParam. Escape and the close box
    // each give IDCANCEL, just like the Cancel button.
    const std::vector<Received> expected = {
        {WM_INITDIALOG, 0, 1234},  {WM_COMMAND, IDOK, 0},     {WM_COMMAND, IDOK, 0}, {WM_COMMAND, IDCANCEL, 0},
        {WM_COMMAND, IDCANCEL, 0}, {WM_COMMAND, IDCANCEL, 0}, {WM_COMMAND, 9, 0},    {WM_COMMAND, IDOK, 0},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(open_after_each, std::vector<bool>{true});
}

TEST_F(DialogLayer, EndDialogDuringInitialisationReturnsWithoutShowing) {
    end_during_init = 5;
    int before = visible_windows();
    EXPECT_EQ(DialogBoxParamA(nullptr, "Cng_Para2", nullptr, recording_proc, 0), 5);
    // The single message is WM_INITDIALOG; the dialog was ended before any input could reach it.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(visible_windows(), before);
}

TEST_F(DialogLayer, InitialisationAnsweringTrueFocusesTheFirstFieldWithItsTextSelected) {
    QWidget* focused = nullptr;
    QWidget* first_field = nullptr;
    QString selected;
    when_dialog_shown([&](DialogWindow* dialog) {
        focused = dialog->widget->focusWidget();
        first_field = dialog_item(dialog, 205);
        selected = static_cast<QLineEdit*>(first_field)->selectedText();
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Para0", nullptr, recording_proc, 0);
    EXPECT_EQ(focused, first_field);
    EXPECT_EQ(selected, "2.50");
}

// Tab walks the fields and buttons in template order and skips the S(0)
// display, which is no tab stop.
TEST_F(DialogLayer, TabOrderIsTemplateOrderOverTabStops) {
    std::vector<int> visited;
    when_dialog_shown([&](DialogWindow* dialog) {
        // A reverse map from widget to id, so the focused widget can be recorded as its control
        // id. A widget outside the items is recorded as -1.
        std::map<QWidget*, int> ids;
        for (const auto& [id, widget] : dialog->items) ids[widget] = id;
        // The focus is recorded before each of the ten presses. The expected sequence ends at
        // control 9, so the start and eight Tabs cover all nine tab stops; control 210 never
        // appears.
        for (int i = 0; i < 10; ++i) {
            QWidget* focus = dialog->widget->focusWidget();
            visited.push_back(ids.count(focus) ? ids[focus] : -1);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Para0", nullptr, recording_proc, 0);
    EXPECT_EQ(visited, (std::vector<int>{205, 206, 207, 208, 211, 212, 213, IDOK, IDCANCEL, 9}));
}

TEST_F(DialogLayer, ControlsStandWhereTheTemplatePutsThemInDialogUnits) {
    DialogBaseUnits units{};
    QSize size;
    QRect t_max_field, ok_button;
    Qt::Alignment label_alignment, display_alignment;
    bool framed = false, ok_is_default = false;
    when_dialog_shown([&](DialogWindow* dialog) {
        units = dialog_base_units(dialog->widget->font());
        size = dialog->widget->size();
        t_max_field = dialog_item(dialog, 208)->geometry();
        ok_button = dialog_item(dialog, IDOK)->geometry();
        framed = static_cast<QLineEdit*>(dialog_item(dialog, 208))->hasFrame();
        ok_is_default = static_cast<QPushButton*>(dialog_item(dialog, IDOK))->isDefault();
        display_alignment = static_cast<QLabel*>(dialog_item(dialog, 210))->alignment();
        for (QLabel* label : dialog->widget->findChildren<QLabel*>()) {
            if (label->text() == "R_0 ") label_alignment = label->alignment();
        }
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Para0", nullptr, recording_proc, 0);
    // A 16-pixel cell and letters of Windows-like width: about 8 pixels on average.
    EXPECT_EQ(units.y, 16);
    EXPECT_GE(units.x, 6);
    EXPECT_LE(units.x, 9);
    // Horizontal dialog units are quarters of units.x, rounded to the nearest pixel by adding 2
    // before the division. For example, with units.x = 8, a width of 250 gives (2000 + 2) / 4 =
    // 500.
    auto px_x = [&](int du) { return (du * units.x + 2) / 4; };
    // Vertical units are eighths of units.y, rounded the same way: with units.y = 16, a height of
    // 90 gives (1440 + 4) / 8 = 180.
    auto px_y = [&](int du) { return (du * units.y + 4) / 8; };
    // The numbers in dialog units are the Cng_Para0 template's own sizes and positions, converted
    // with the dialog's own font.
    EXPECT_EQ(size, QSize(px_x(250), px_y(90)));
    EXPECT_EQ(t_max_field, QRect(px_x(45), px_y(30), px_x(45), px_y(10)));
    EXPECT_EQ(ok_button, QRect(px_x(10), px_y(70), px_x(60), px_y(14)));
    EXPECT_TRUE(framed);
    EXPECT_TRUE(ok_is_default);
    // Text labels are aligned right so they end against their fields, while the display 210
    // centres its text.
    EXPECT_TRUE(label_alignment & Qt::AlignRight);
    EXPECT_TRUE(display_alignment & Qt::AlignHCenter);
}

// Where a picture's dark pixels lie; null if it has none.
QRect ink(const QImage& image) {
    // A QRect unioned with a null rect gives the other rect, so the first dark pixel sets the box
    // and each later one widens it. If no pixel is dark, the box stays null.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The scale dialog's labels reach 5 dialog units under their fields: their
// text must end where the field begins, neither hidden nor hiding the field.
TEST_F(DialogLayer, LabelTextEndsWhereTheFieldBesideItBegins) {
    QRect label_area, text;
    int field_left = 0;
    when_dialog_shown([&](DialogWindow* dialog) {
        for (QLabel* label : dialog->widget->findChildren<QLabel*>()) {
            if (label->text() != "xmin") continue;
            label_area = label->geometry();
            // grab renders the label alone, so the box is in the label's own coordinates. Moving
            // it by the label's position puts it in the dialog's coordinates, the same ones as the
            // field's x.
            text = ink(label->grab().toImage()).translated(label->pos());
        }
        field_left = dialog_item(dialog, 201)->x();
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Scale", nullptr, recording_proc, 0);
    ASSERT_FALSE(text.isNull());
    // The text must end strictly left of the field, and no more than 4 pixels short of it.
    EXPECT_LT(text.right(), field_left);
    EXPECT_GE(text.right(), field_left - 4);
    // Whole, not cut at the bottom.
    EXPECT_GT(text.top(), label_area.top());
    EXPECT_LT(text.bottom(), label_area.bottom());
}

// The owner takes no input while its dialog is open, and the dialog's
// position counts from the owner's client area.
TEST_F(DialogLayer, OwnerIsDisabledWhileTheDialogIsOpen) {
    // The 30-pixel menu widget puts the central widget below the frame's top. An offset measured
    // from the frame itself would therefore fail the check below.
    QMainWindow frame;
    frame.setMenuWidget(new QWidget);
    frame.menuWidget()->setFixedHeight(30);
    frame.setCentralWidget(new QWidget);
    frame.setGeometry(100, 100, 640, 480);
    frame.show();
    // A stack handle whose widget is the frame. This lets a Qt window stand as the owner passed to
    // DialogBoxParamA.
    HWND__ owner;
    owner.widget = &frame;
    bool enabled_while_open = true;
    QPoint offset;
    when_dialog_shown([&](DialogWindow* dialog) {
        // Read inside the action, while the dialog is still open; after the call returns, the
        // owner must be enabled again.
        enabled_while_open = frame.isEnabled();
        offset = dialog->widget->pos() - frame.centralWidget()->mapToGlobal(QPoint(0, 0));
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Scale", &owner, recording_proc, 0);
    DialogBaseUnits units = dialog_base_units(dialog_font());
    EXPECT_FALSE(enabled_while_open);
    EXPECT_TRUE(frame.isEnabled());
    // Cng_Scale sits at 6, 15 dialog units from the owner's client area. That point is converted
    // with the same units the dialog font gives.
    EXPECT_EQ(offset, dialog_rect_to_pixels(6, 15, 0, 0, units).topLeft());
}

TEST_F(DialogLayer, ItemTextIsCopiedWithinTheBufferAndCounted) {
    when_dialog_shown([&](DialogWindow* dialog) {
        ASSERT_TRUE(SetDlgItemTextA(dialog, 210, "99999.00"));
        ASSERT_TRUE(SetDlgItemTextA(dialog, 211, "caf\xe9"));
        // There is no control 300, so setting its text fails.
        EXPECT_FALSE(SetDlgItemTextA(dialog, 300, "x"));
        // Each case gives a buffer size and the expected copy and count. A size of 5 leaves room
        // for 4 characters plus the terminator, and a size of 1 only for the terminator. "caf\xe9"
        // counts 4 bytes, one per character. An unknown id gives an empty string and 0.
        const struct {
            int id;
            int max;
            const char* text;
            UINT count;
        } cases[] = {
            {210, 64, "99999.00", 8}, {210, 5, "9999", 4}, {210, 1, "", 0},
            {211, 64, "caf\xe9", 4},  {IDOK, 64, "OK", 2}, {300, 64, "", 0},
        };
        for (const auto& c : cases) {
            char buffer[64];
            // Filling the buffer with 'x' makes a missing terminator show up as a failed string
            // comparison.
            std::memset(buffer, 'x', sizeof buffer);
            EXPECT_EQ(GetDlgItemTextA(dialog, c.id, buffer, c.max), c.count) << c.id << " max " << c.max;
            EXPECT_STREQ(buffer, c.text);
        }
        EndDialog(dialog, 0);
    });
    DialogBoxParamA(nullptr, "Cng_Para0", nullptr, recording_proc, 0);
}

// Two identical edit fields, except that only 102 has ES_AUTOHSCROLL. The following tests compare
// the two and add a third control to this template.
rc::DialogTemplate two_field_template() {
    rc::DialogTemplate dialog_template;
    dialog_template.name = "TWO_FIELDS";
    dialog_template.width = 120;
    dialog_template.height = 40;
    dialog_template.caption = "Two fields";
    dialog_template.controls = {
        {"", 101, "EDIT", 0x50810000, 5, 5, 35, 10},
        {"", 102, "EDIT", 0x50810000 | ES_AUTOHSCROLL, 5, 20, 35, 10},
    };
    return dialog_template;
}

// A field that does not scroll takes typed text only while it fits; the
// program's own text goes in whole and shows from its start.
TEST_F(DialogLayer, FieldWithoutAutoScrollStopsTakingTextWhenFull) {
    const QString long_text = "123456789012345678901234567890";
    QString fixed, scrolling, after_backspace;
    bool next_would_fit = true;
    int program_text_cursor = -1;
    when_dialog_shown([&](DialogWindow* dialog) {
        auto* field = static_cast<DialogEdit*>(dialog_item(dialog, 101));
        type_into(dialog, 101, long_text);
        fixed = field->text();
        // Checked only if typing was cut short: the text one character longer than what the field
        // took must not fit.
        if (fixed.size() < long_text.size()) next_would_fit = field->fits(long_text.left(fixed.size() + 1));
        type_into(dialog, 102, long_text);
        scrolling = item_text(dialog, 102);
        // Text set by the program goes in whole, even into the field that does not scroll. Its
        // cursor must stand at 0 so that the start is shown.
        SetDlgItemTextA(dialog, 101, long_text.toLatin1().constData());
        program_text_cursor = field->cursorPosition();
        // With the cursor moved to the end, Backspace removes the last character. This shows the
        // over-long text can still be edited.
        field->setCursorPosition(long_text.size());
        QTest::keyClick(field, Qt::Key_Backspace);
        after_backspace = field->text();
        EndDialog(dialog, 0);
    });
    run_modal_dialog(two_field_template(), nullptr, recording_proc, 0);
    EXPECT_GT(fixed.size(), 3);
    EXPECT_LT(fixed.size(), long_text.size());
    EXPECT_TRUE(long_text.startsWith(fixed));
    EXPECT_FALSE(next_would_fit);
    EXPECT_EQ(scrolling, long_text);
    EXPECT_EQ(program_text_cursor, 0);
    EXPECT_EQ(after_backspace, long_text.left(long_text.size() - 1));
}

TEST_F(DialogLayer, ControlOfAnUnknownClassFailsTheDialog) {
    rc::DialogTemplate dialog_template = two_field_template();
    // A control class the layer does not build makes the whole dialog fail with -1 before the
    // procedure gets any message.
    dialog_template.controls.push_back({"", 103, "LISTBOX", 0x50810000, 5, 30, 35, 10});
    EXPECT_EQ(run_modal_dialog(dialog_template, nullptr, recording_proc, 0), -1);
    EXPECT_TRUE(received.empty());
}

// A drop-down list: its items and selection through the CB_ messages, the
// closed box one line high, and CBN_SELCHANGE for the user's choice only.
TEST_F(DialogLayer, DropDownListTakesItemsAndTellsTheUsersChoice) {
    rc::DialogTemplate dialog_template = two_field_template();
    dialog_template.controls.push_back(
        {"", 103, "COMBOBOX", 0x50010000 | WS_VSCROLL | CBS_DROPDOWNLIST, 45, 5, 60, 80});
    struct Answer {
        UINT message;
        WPARAM wparam;
        const char* text;
        LRESULT expected;
    };
    // The calls in order, with the answer each must give. Adding strings returns their indexes 0,
    // 1, 2. Selecting index 7 among three items gives CB_ERR and leaves no selection, so the next
    // CB_GETCURSEL is also CB_ERR. After CB_RESETCONTENT the count is 0, and two items are added
    // again with item 0 selected.
    const Answer kAnswers[] = {
        {CB_GETCURSEL, 0, nullptr, CB_ERR}, {CB_ADDSTRING, 0, "r0", 0},         {CB_ADDSTRING, 0, "latent", 1},
        {CB_ADDSTRING, 0, "infectious", 2}, {CB_GETCOUNT, 0, nullptr, 3},       {CB_SETCURSEL, 1, nullptr, 1},
        {CB_GETCURSEL, 0, nullptr, 1},      {CB_SETCURSEL, 7, nullptr, CB_ERR}, {CB_GETCURSEL, 0, nullptr, CB_ERR},
        {CB_SETCURSEL, 2, nullptr, 2},      {CB_RESETCONTENT, 0, nullptr, 0},   {CB_GETCOUNT, 0, nullptr, 0},
        {CB_ADDSTRING, 0, "r0", 0},         {CB_ADDSTRING, 0, "latent", 1},     {CB_SETCURSEL, 0, nullptr, 0},
    };
    std::vector<LRESULT> answers;
    int box_height = 0, field_height = 0;
    int chosen = -1;
    when_dialog_shown([&](DialogWindow* dialog) {
        HWND box = GetDlgItem(dialog, 103);
        for (const Answer& a : kAnswers)
            answers.push_back(SendMessageA(box, a.message, a.wparam, reinterpret_cast<LPARAM>(a.text)));
        box_height = dialog_item(dialog, 103)->height();
        field_height = dialog_item(dialog, 101)->height();
        QWidget* widget = dialog_item(dialog, 103);
        widget->setFocus();
        // From item 0, Down selects item 1. This is the only user choice, so it must produce the
        // only CBN_SELCHANGE, while the CB_SETCURSEL calls produce none.
        QTest::keyClick(widget, Qt::Key_Down);  // the user picks the next item
        chosen = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
        EndDialog(dialog, 0);
    });
    ASSERT_EQ(run_modal_dialog(dialog_template, nullptr, recording_proc, 0), 0);
    std::vector<LRESULT> expected;
    for (const Answer& a : kAnswers) expected.push_back(a.expected);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(command_words, std::vector<WPARAM>{MAKEWPARAM(103, CBN_SELCHANGE)});
    EXPECT_LT(box_height, 3 * field_height);  // not the 80 units the opened list may take
}

// The program's own lists are drop-down lists, which the layer builds.
TEST_F(DialogLayer, ProgramsListsAreDropDownLists) {
    // The PARAMETER_PLOT template in the program's resources has two COMBOBOX controls. The low
    // four style bits of each must be CBS_DROPDOWNLIST.
    const rc::DialogTemplate* plot = rc::find_dialog(rc::program_resources(), "PARAMETER_PLOT");
    ASSERT_NE(plot, nullptr);
    int lists = 0;
    for (const rc::DialogControl& control : plot->controls) {
        if (control.class_name != "COMBOBOX") continue;
        ++lists;
        EXPECT_EQ(control.style & 0x0F, static_cast<uint32_t>(CBS_DROPDOWNLIST)) << control.id;
    }
    EXPECT_EQ(lists, 2);
    rc::DialogTemplate other = two_field_template();
    // An editable drop-down is not built, so a template that uses one fails with -1.
    other.controls.push_back({"", 103, "COMBOBOX", 0x50010000 | 0x0002 /* CBS_DROPDOWN */, 45, 5, 60, 80});
    EXPECT_EQ(run_modal_dialog(other, nullptr, recording_proc, 0), -1);
}

}  // namespace
