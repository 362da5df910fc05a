#include "platform/qt/qt_dialog_edit.h"

#include "platform/qt/qt_balloon_tip.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and one
// more for the caret after the last character.
constexpr int kLineEditSideMargin = 2;
constexpr int kCaretWidth = 1;

}  // namespace

DialogEdit::DialogEdit(bool auto_scroll, QWidget* parent) : QLineEdit(parent), auto_scroll_(auto_scroll) {
    setAcceptDrops(false);
}

void DialogEdit::set_program_text(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

bool DialogEdit::fits(const QString& text) const {
    if (auto_scroll_) return true;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    contents = contents.marginsRemoved(textMargins());
    int room = contents.width() - 2 * kLineEditSideMargin - kCaretWidth;
    return fontMetrics().horizontalAdvance(text) <= room;
}

void DialogEdit::select_whole_text() { setSelection(text().size(), -text().size()); }

DialogEdit::Snapshot DialogEdit::snapshot() const { return {text(), cursorPosition()}; }

void DialogEdit::refuse_overflow(const Snapshot& before) {
    const QString now = text();
    if (now.size() <= before.text.size() || fits(now)) return;
    setText(before.text);
    setCursorPosition(before.cursor);
}

void DialogEdit::keyPressEvent(QKeyEvent* event) {
    qt_hide_balloon_tip(this);  // a refusal's reason stays until the next key
    Snapshot before = snapshot();
    QLineEdit::keyPressEvent(event);
    refuse_overflow(before);
}

void DialogEdit::inputMethodEvent(QInputMethodEvent* event) {
    Snapshot before = snapshot();
    QLineEdit::inputMethodEvent(event);
    refuse_overflow(before);
}

// The standard menu, run here rather than left open, so that its Paste is
// held to the width like typing.
void DialogEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    Snapshot before = snapshot();
    menu->exec(event->globalPos());
    delete menu;
    refuse_overflow(before);
}

// Entering by keyboard selects the whole text, as the platform does; the
// caret goes to the start so that a field that never scrolls keeps showing
// the beginning of its text.
void DialogEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Qt::FocusReason reason = event->reason();
    if (!auto_scroll_ &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)) {
        select_whole_text();
    }
}
