/*
 * Watches the dialog's parent window through an event filter and, when that window is activated,
 * brings the visible dialog forward again.
 */
#include "KeptInFront.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace swapdemo {

namespace {

class Keeper : public QObject {
public:
    // Owned by the dialog, so the filter goes away with it.
    explicit Keeper(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && dialog_.isVisible())
            // After the window manager has finished activating the window.
            QTimer::singleShot(0, &dialog_, [this] {
                // The dialog may have been closed between the activation and this delayed call.
                if (!dialog_.isVisible()) return;
                dialog_.raise();
                dialog_.activateWindow();
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& dialog_;
};

}  // namespace

void keepInFront(QDialog& dialog) {
    if (QWidget* parent = dialog.parentWidget())
        parent->window()->installEventFilter(new Keeper(dialog));
}

}  // namespace swapdemo
