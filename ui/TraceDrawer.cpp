/*
 * Keeps a checkable button, a side panel and the body's fixed width in step. The button's toggle
 * and Ctrl+T both end in setOpen, which refreshes the table, shows or hides the panel, resizes the
 * body and then tells the projector. Whether the drawer is open is read from the panel's
 * visibility, so there is no second flag to keep in agreement.
 */
#include "TraceDrawer.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ObjectNames.h"
#include "Pictures.h"
#include "Projector.h"
#include "TraceTable.h"
#include "Widgets.h"

namespace swapdemo {

TraceDrawer::TraceDrawer(const Demonstration& demonstration, QWidget& body, QWidget& strip,
                         Projector& projector)
    : QObject(&body),
      demonstration_(demonstration),
      body_(body),
      projector_(projector),
      button_(new QPushButton(picture("table"), QStringLiteral("Table"), &strip)) {
    button_->setObjectName(names::tableButton);
    button_->setIconSize(QSize(24, 24));
    button_->setGeometry(510, 1, 81, 40);
    button_->setToolTip(
        QStringLiteral("Показать или скрыть таблицу трассировки — Пробел, Enter или Ctrl+T"));
    button_->setCheckable(true);
    // Toggled, not clicked: a screen reader's toggle action changes the button without a click.
    connect(button_, &QPushButton::toggled, this, &TraceDrawer::setOpen);
}

bool TraceDrawer::isOpen() const { return drawer_ != nullptr && drawer_->isVisible(); }

void TraceDrawer::build() {
    drawer_ = createPanel(names::traceDrawer, {body_.width(), 0, width, body_.height()}, &body_);
    drawer_->setColor(body_.palette().color(QPalette::Button));
    const QLabel* caption =
        createCaption(names::traceCaption, QStringLiteral("Таблица трассировки:"), drawer_);
    table_ = new TraceTable(demonstration_, drawer_);
    const QRect client = drawer_->clientRect();
    const int top = caption->geometry().bottom() + 2;
    table_->setGeometry(client.left() + 3, top, client.width() - 6, client.bottom() - 2 - top);
}

void TraceDrawer::setOpen(bool open) {
    if (open == isOpen()) return;
    // The demonstration's own size, taken before anything changes: a body 900 wide opens to 1340,
    // and closing takes the 440 off again. A first build must also come before the resize, as it
    // puts the drawer at the body's present width.
    const QSize demonstration(body_.width() - (isOpen() ? width : 0), body_.height());
    if (open && drawer_ == nullptr) build();
    if (open) table_->refresh();
    drawer_->setVisible(open);
    body_.setFixedSize(demonstration.width() + (open ? width : 0), demonstration.height());
    projector_.contentResized();
    // After Ctrl+T this emits toggled and so enters setOpen again, which returns at once because
    // the drawer already has the wanted state.
    button_->setChecked(open);
}

void TraceDrawer::refresh() {
    if (table_ != nullptr) table_->refresh();
}

bool TraceDrawer::handleKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_T || event.modifiers() != Qt::ControlModifier) return false;
    setOpen(!isOpen());
    return true;
}

}  // namespace swapdemo
