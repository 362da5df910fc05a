#include "dialog_test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include "model/parameters.h"
#include "platform/qt/qt_message.h"

namespace {

constexpr int kPollMs = 5;
constexpr int kGiveUpMs = 10000;

QPointer<QWidget> last_typed_into;

void watch_for_forgotten(DialogWindow* dialog) {
    QPointer<QWidget> widget = dialog->widget;
    QTimer::singleShot(kGiveUpMs, [widget, dialog] {
        if (!widget || !still_open(dialog)) return;
        ADD_FAILURE() << "the dialog was left open";
        EndDialog(dialog, kAbandoned);
    });
}

}  // namespace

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
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
    last_typed_into = field;
}

void press_key(DialogWindow* dialog, Qt::Key key) {
    QWidget* target = dialog->widget;
    if (last_typed_into && last_typed_into->window() == dialog->widget) target = last_typed_into;
    QTest::keyClick(target, key);
}

QString item_text(DialogWindow* dialog, int id) {
    char text[256];
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return QString::fromLatin1(text);
}

bool still_open(DialogWindow* dialog) { return !dialog->ended && dialog->widget && dialog->widget->isVisible(); }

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
