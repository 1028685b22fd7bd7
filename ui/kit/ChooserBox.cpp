/*
 * Until the popup first opens, font changes go past QComboBox straight to QWidget; showPopup()
 * then replays one before QComboBox opens the popup.
 */
#include "ChooserBox.h"

#include <QEvent>

namespace swapdemo {

void ChooserBox::showPopup() {
    if (!popupHasFont_) {
        popupHasFont_ = true;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

void ChooserBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !popupHasFont_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

}  // namespace swapdemo
