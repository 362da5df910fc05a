// Driving modal dialogs from tests: a dialog's modal loop only returns when
// the dialog ends, so the test's actions run from a timer inside that loop,
// as a user's would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/settings_by_name.h"
#include "platform/qt/qt_dialog.h"

// What the watchdog ends a forgotten dialog with.
constexpr INT_PTR kAbandoned = 99;

// Runs the action once a dialog is shown modally. A dialog still open some
// seconds after the action is ended with kAbandoned and fails the test.
void when_dialog_shown(std::function<void(DialogWindow*)> action);

// Selects the field's text and types over it, key by key.
void type_into(DialogWindow* dialog, int id, const QString& text);
// Presses a key where the user's focus is: the field typed into last, or
// the dialog.
void press_key(DialogWindow* dialog, Qt::Key key);
QString item_text(DialogWindow* dialog, int id);
// Whether the dialog is still shown after what the test did.
bool still_open(DialogWindow* dialog);

// Opens each dialog that has a name among the values, in the order main
// parameters, one-time, intermittent, axis scale, types the texts into the
// controls the names stand for and presses Enter (and Escape when refused).
// False when a dialog refused. The names' controls are written out in the
// tests, apart from the dialogs' own tables, so that a wrong row there shows.
bool type_into_dialogs(const std::vector<NamedSetting>& values);
// How many names type_into_dialogs knows.
std::size_t typed_name_count();

// Every test starts from the defaults, in a working directory of its own for
// temp.dat.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string temp_dat() const;

private:
    QTemporaryDir directory_;
    QString previous_directory_;
};
