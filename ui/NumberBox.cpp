/*
 * Keeps a line edit's text within maxLength and beeps at input that would go over it, where
 * QLineEdit would cut it short silently. Paste by key, middle button or menu is routed through
 * paste, which inserts the whole text or none.
 */
#include "NumberBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

#include "Beep.h"

namespace swapdemo {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(maxLength); }

void NumberBox::paste(QClipboard::Mode mode) {
    const QString pasted = QApplication::clipboard()->text(mode);
    // Selected text will be replaced, so it does not count: were the cap 4, a full box with 2
    // selected would refuse 3 characters, as 4 - 2 + 3 = 5.
    if (text().size() - selectedText().size() + pasted.size() > maxLength) {
        beep();
        return;
    }
    insert(pasted);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return;
    }
    if (!event->text().isEmpty() && event->text().front().isPrint() && !hasSelectedText() &&
        text().size() >= maxLength) {
        beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection on X11.
void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The box's own menu, with its paste under the same cap.
void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto* pasteAction = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Without this the standard paste would run as well as the capped one.
        pasteAction->disconnect();
        connect(pasteAction, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

}  // namespace swapdemo
