/*
 * Helpers that drive modal dialogs from inside their own loop. when_dialog_shown starts a 5 ms
 * timer that waits for the active dialog to become visible and then runs the test's action on it,
 * giving up after 10 s. Because the open call blocks until the dialog ends, it must be called
 * before the call that opens the dialog. type_into and press_key act as the user. A name table
 * maps setting names to a dialog runner and a control id, so type_into_dialogs can fill each
 * dialog in turn. DialogTest resets the settings and the message queue, and runs each test in its
 * own temporary directory.
 */
#include "dialog_test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <map>

#include "dialogs/dialogs.h"
#include "model/parameters.h"
#include "platform/qt/qt_message.h"

namespace {

// The poll interval, and the time after which a dialog that never showed, or was left open, counts
// as a failure.
constexpr int kPollMs = 5;
constexpr int kGiveUpMs = 10000;

// The field that was typed into last, so that press_key sends Return there rather than to the
// dialog. The QPointer becomes null if that field is destroyed.
QPointer<QWidget> last_typed_into;

// If an action leaves its dialog open, the failure is recorded after 10 s and the dialog is ended
// with kAbandoned. Otherwise a forgotten dialog would block the test forever.
void watch_for_forgotten(DialogWindow* dialog) {
    QPointer<QWidget> widget = dialog->widget;
    QTimer::singleShot(kGiveUpMs, [widget, dialog] {
        if (!widget || !still_open(dialog)) return;
        ADD_FAILURE() << "the dialog was left open";
        EndDialog(dialog, kAbandoned);
    });
}

}  // namespace

// The timer and the elapsed clock live on the heap because the caller goes on to block in the
// dialog's loop. The callback frees both once it has fired for a shown dialog or given up; the
// timer is freed with deleteLater because it is inside its own slot.
void when_dialog_shown(std::function<void(DialogWindow*)> action) {
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action] {
        DialogWindow* dialog = active_dialog();
        bool shown = dialog && dialog->widget->isVisible();
        if (!shown && waited->elapsed() < kGiveUpMs) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (!shown) {
            ADD_FAILURE() << "no dialog was shown";
            return;
        }
        action(dialog);
        if (still_open(dialog)) watch_for_forgotten(dialog);
    });
    poll->start(kPollMs);
}

void type_into(DialogWindow* dialog, int id, const QString& text) {
    QWidget* field = dialog_item(dialog, id);
    ASSERT_NE(field, nullptr) << "no control " << id;
    field->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the field's current text, so the typed text replaces it. Empty text deletes
    // the selection instead.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
    last_typed_into = field;
}

void press_key(DialogWindow* dialog, Qt::Key key) {
    QWidget* target = dialog->widget;
    // Falls back to the dialog itself when the last field belongs to some other window.
    if (last_typed_into && last_typed_into->window() == dialog->widget) target = last_typed_into;
    QTest::keyClick(target, key);
}

QString item_text(DialogWindow* dialog, int id) {
    char text[256];
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return QString::fromLatin1(text);
}

// A dialog counts as closed once it is ended, its widget is gone, or its widget is hidden.
bool still_open(DialogWindow* dialog) { return !dialog->ended && dialog->widget && dialog->widget->isVisible(); }

namespace {

struct Control {
    int (*runner)(HWND);
    int id;
};

// Built once, on the first call. One-time slot k with kind j gets id 220 + 3(k - 1) + j, so
// "start3" is 220 + 6 + 1 = 227.
const std::map<std::string, Control>& controls() {
    static const std::map<std::string, Control> map = [] {
        std::map<std::string, Control> m = {
            {"r0", {edit_main_parameters, 205}},
            {"latent", {edit_main_parameters, 206}},
            {"infectious", {edit_main_parameters, 207}},
            {"tmax", {edit_main_parameters, 208}},
            {"E", {edit_main_parameters, 211}},
            {"I", {edit_main_parameters, 212}},
            {"R", {edit_main_parameters, 213}},
            {"reduction", {edit_intermittent_intervention, 251}},
            {"on", {edit_intermittent_intervention, 252}},
            {"off", {edit_intermittent_intervention, 253}},
            {"xmin", {edit_axis_scale, 201}},
            {"xmax", {edit_axis_scale, 202}},
            {"ymin", {edit_axis_scale, 203}},
            {"ymax", {edit_axis_scale, 204}},
        };
        const char* kinds[] = {"redct", "start", "stop"};
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j < 3; ++j)
                m[kinds[j] + std::to_string(k)] = {edit_one_time_interventions, 220 + 3 * (k - 1) + j};
        return m;
    }();
    return map;
}

}  // namespace

// Each of the four runners is run once, but only if some value names one of its controls. A name
// not in the table makes at() throw. The dialog's fields are typed, then Return is pressed, then
// Escape if the dialog is still open. runner(nullptr) comes first in the && so every runner still
// runs after a failure. The result is true only if every run returned 0.
bool type_into_dialogs(const std::vector<NamedSetting>& values) {
    bool all_taken = true;
    for (int (*runner)(HWND) :
         {edit_main_parameters, edit_one_time_interventions, edit_intermittent_intervention, edit_axis_scale}) {
        std::vector<std::pair<int, QString>> typing;
        for (const NamedSetting& value : values) {
            const Control& control = controls().at(std::string(value.name));
            if (control.runner == runner)
                typing.emplace_back(control.id, QString::fromLatin1(value.text.data(), value.text.size()));
        }
        if (typing.empty()) continue;
        when_dialog_shown([&](DialogWindow* dialog) {
            for (const auto& [id, text] : typing) type_into(dialog, id, text);
            press_key(dialog, Qt::Key_Return);
            if (still_open(dialog)) press_key(dialog, Qt::Key_Escape);
        });
        all_taken = runner(nullptr) == 0 && all_taken;
    }
    return all_taken;
}

std::size_t typed_name_count() { return controls().size(); }

// Settings go back to their defaults, and the working directory moves to this test's temporary
// directory, so files written by relative name, such as temp.dat, land there.
void DialogTest::SetUp() {
    model_parameters = kDefaultParameters;
    chart_scale = kDefaultChartScale;
    qt_clear_messages();
    ASSERT_TRUE(directory_.isValid());
    previous_directory_ = QDir::currentPath();
    QDir::setCurrent(directory_.path());
}

void DialogTest::TearDown() {
    QDir::setCurrent(previous_directory_);
    qt_clear_messages();
}

std::string DialogTest::temp_dat() const { return (directory_.path() + "/temp.dat").toStdString(); }
