// MessageBoxA: a Qt message box with the caption, the text, the icon and OK,
// or Yes and No.
#include <QMessageBox>

#include "platform/qt/qt_modal_frame.h"
#include "platform/qt/qt_window.h"

namespace {

QMessageBox::Icon icon_of(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        case 0x20: return QMessageBox::Question;  // MB_ICONQUESTION
        case 0x30: return QMessageBox::Warning;   // MB_ICONWARNING
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // The program's texts are ASCII; a missing caption reads "Error" as on Windows.
    QMessageBox box(icon_of(type), caption ? QString::fromLatin1(caption) : QStringLiteral("Error"),
                    text ? QString::fromLatin1(text) : QString(), QMessageBox::Ok, qt_widget_of(owner));
    const bool question = (type & 0x0F) == MB_YESNO;
    if (question) box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    qt_give_modal_frame(&box);
    const int answer = box.exec();
    if (question) return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}
