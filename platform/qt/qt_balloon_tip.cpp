#include "platform/qt/qt_balloon_tip.h"

#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace {

// The tip showing, and the field it belongs to: only that field's keys hide
// it. The tip is a child of the field's window and goes with it.
QPointer<QLabel> tip_label;
QPointer<QWidget> tip_owner;

QString wide_text(LPCWSTR text) { return text ? QString::fromWCharArray(text) : QString(); }

QLabel* make_tip(QWidget* field) {
    auto* label = new QLabel(field->window(), Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    label->setObjectName("balloon_tip");
    label->setPalette(QToolTip::palette());
    label->setFont(QToolTip::font());
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(4);
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

BOOL qt_show_balloon_tip(QWidget* field, const EDITBALLOONTIP* tip) {
    if (!field || !tip || tip->cbStruct < sizeof(EDITBALLOONTIP)) return FALSE;
    const QString title = wide_text(tip->pszTitle), text = wide_text(tip->pszText);
    if (text.isEmpty()) return FALSE;
    if (tip_label && tip_label->window() != field->window()) delete tip_label;
    if (!tip_label) tip_label = make_tip(field);
    // Rich text, so that the title stands out; the texts themselves are plain.
    QString shown = text.toHtmlEscaped();
    if (!title.isEmpty()) shown = "<b>" + title.toHtmlEscaped() + "</b><br>" + shown;
    tip_label->setText(shown);
    tip_label->adjustSize();
    // Under the field, a little in from its left edge, as Windows places it.
    tip_label->move(field->mapToGlobal(QPoint(field->height() / 2, field->height())));
    tip_label->show();
    tip_owner = field;
    return TRUE;
}

void qt_hide_balloon_tip(QWidget* field) {
    if (!tip_label || tip_owner != field) return;
    tip_label->hide();
    tip_owner = nullptr;
}
