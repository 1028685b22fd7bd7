/*
 * Ties a checkable button to a tool window that is built on first use. The button, Ctrl+T, Escape
 * and the close box all go through setOpen, so the window's visibility and the button's state
 * change together. Once built, event filters and the projector's changed signal feed placeSoon,
 * which gathers a burst of moves into one call of placeBeside from the event loop.
 */
#include "TraceWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ObjectNames.h"
#include "Pictures.h"
#include "Projector.h"
#include "TraceTable.h"

namespace swapdemo {

TraceWindow::TraceWindow(const Demonstration& demonstration, QWidget& window, QWidget& strip,
                         QWidget& console, Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      window_(window),
      console_(console),
      projector_(projector),
      button_(new QPushButton(picture("table"), QStringLiteral("Table"), &strip)) {
    button_->setObjectName(names::tableButton);
    button_->setIconSize(QSize(24, 24));
    button_->setGeometry(510, 1, 81, 40);
    button_->setToolTip(
        QStringLiteral("Показать или скрыть таблицу трассировки — Пробел, Enter или Ctrl+T; F6: в "
                       "таблицу и обратно"));
    button_->setCheckable(true);
    // Toggled, not clicked: a screen reader's toggle action changes the button without a click.
    connect(button_, &QPushButton::toggled, this, &TraceWindow::setOpen);
}

bool TraceWindow::isOpen() const { return tableWindow_ != nullptr && tableWindow_->isVisible(); }

void TraceWindow::build() {
    tableWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    tableWindow_->setObjectName(names::traceWindow);
    tableWindow_->setWindowTitle(QStringLiteral("Таблица трассировки"));
    // The demonstration keeps the keyboard: the presenter's keys go on stepping.
    tableWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
    table_ = new TraceTable(demonstration_, tableWindow_);
    auto* fill = new QVBoxLayout(tableWindow_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(table_);
    // Installed here, once, as there is nothing to place or close before the first build. The
    // table needs the filter as well as its window, because key presses go to the widget that has
    // the focus.
    tableWindow_->installEventFilter(this);
    table_->installEventFilter(this);
    window_.installEventFilter(this);
    console_.installEventFilter(this);
    connect(&projector_, &Projector::changed, this, &TraceWindow::placeSoon);
}

void TraceWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    if (open && tableWindow_ == nullptr) build();
    if (open) {
        table_->refresh();
        // Placed while still hidden, so that it does not first appear elsewhere; the Show event
        // then asks for a second placing.
        projector_.placeBeside(*tableWindow_, wish, console_);
    }
    tableWindow_->setVisible(open);
    if (!open) window_.activateWindow();
    button_->setChecked(open);
}

void TraceWindow::placeSoon() {
    if (placing_) return;
    // Set until the timer fires, so ten moves in a row cost one placing. It is cleared before
    // placeBeside, so a move that arrives during the placing can ask for another. The table may
    // have been closed meanwhile, hence the new test of isOpen.
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        if (isOpen()) projector_.placeBeside(*tableWindow_, wish, console_);
    });
}

void TraceWindow::refresh() {
    if (table_ != nullptr) table_->refresh();
}

bool TraceWindow::handleKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_T && event.modifiers() == Qt::ControlModifier) {
        setOpen(!isOpen());
        return true;
    }
    // F6 is taken only while the table is open; otherwise the key is reported as not handled.
    if (event.key() != Qt::Key_F6 || event.modifiers() != Qt::NoModifier || !isOpen()) return false;
    tableWindow_->activateWindow();
    table_->setFocus();
    return true;
}

bool TraceWindow::eventFilter(QObject* watched, QEvent* event) {
    // The main window and the console are only observed, and this branch has to leave first: in
    // the switch below, a Close of the main window would be swallowed and would close the table
    // instead.
    if (watched == &window_ || watched == &console_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeSoon();
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            // Framed now: placed again with the frame the window system gave it.
            placeSoon();
            return false;
        case QEvent::Close:
            // Through setOpen, so that the close box also unchecks the button and gives the
            // keyboard back to the main window.
            setOpen(false);
            return true;
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            const bool closes =
                (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) ||
                (key.key() == Qt::Key_T && key.modifiers() == Qt::ControlModifier);
            if (closes) {
                setOpen(false);
                return true;
            }
            if (key.key() != Qt::Key_F6 || key.modifiers() != Qt::NoModifier) return false;
            window_.activateWindow();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace swapdemo
