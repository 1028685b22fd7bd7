/*
 * Reuses the window's message box if one is still there, else makes one, then shows it without
 * blocking the caller.
 */
#include "RunUnderWay.h"

#include <QMessageBox>

#include "ObjectNames.h"

namespace swapdemo {

void tellRunUnderWay(QWidget& window, const QString& what) {
    const QString text = QStringLiteral(
                             "Программа выполняется: %1 можно, когда выполнение "
                             "закончится или будет прервано (Stop).")
                             .arg(what);
    auto* box = window.findChild<QMessageBox*>(QString::fromLatin1(names::runUnderWayBox));
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::Information, window.windowTitle(), text, QMessageBox::Ok,
                              &window);
        box->setObjectName(names::runUnderWayBox);
        // Closing destroys the box, so a later call finds none and builds a new one.
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A reused box still holds the text of the earlier call.
    box->setText(text);
    box->open();
    box->raise();
    box->activateWindow();
}

}  // namespace swapdemo
