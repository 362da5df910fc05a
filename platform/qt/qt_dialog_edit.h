// The dialog's single-line edit field.
//
// Without ES_AUTOHSCROLL the field never scrolls sideways, so it takes no
// more typed text than its width shows: a key that would make the text
// longer than fits is refused. Text set by the program is taken whole and
// shown from its start.
#pragma once

#include <QLineEdit>

class DialogEdit : public QLineEdit {
public:
    DialogEdit(bool auto_scroll, QWidget* parent);

    // The program's text: no width limit, shown from the first character.
    void set_program_text(const QString& text);
    // Whether a text fits the field without scrolling.
    bool fits(const QString& text) const;
    // Selects the whole text with the caret at its start.
    void select_whole_text();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Snapshot {
        QString text;
        int cursor;
    };
    Snapshot snapshot() const;
    // Takes back a user edit that made the text longer than fits.
    void refuse_overflow(const Snapshot& before);

    bool auto_scroll_;
};
