#include "Notice.h"

#include "Panel.h"

namespace swapdemo {

Notice::Notice(const char* name, QWidget& window) : panel_(new Panel(name, &window)) {
    panel_->setAccessibleRole(QAccessible::Notification);
    panel_->setGeometry(0, 0, 1, 1);
    panel_->hide();
}

QString Notice::lastSaid() const { return panel_->accessibleName(); }

// A notification is read when it is shown: hidden and shown again, it is read anew.
void Notice::say(const QString& text) {
    panel_->hide();
    panel_->setAccessibleName(text);
    panel_->lower();
    panel_->show();
}

}  // namespace swapdemo
