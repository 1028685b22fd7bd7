/*
 * Keeps the trace table in a tool window owned by the demonstration's window, at the place the
 * projector works out for it. Nothing is built before the first opening; from then on event
 * filters and the projector's signal turn moves, resizes and zooms into a placement put off to the
 * event loop, at most one pending at a time. takeCommands() has to come before the first
 * setOpen(), which uses the stored actions without checking them.
 */
#include "TraceWindow.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

#include "ObjectNames.h"
#include "Projector.h"
#include "TraceTable.h"

namespace swapdemo {

namespace {

// How many moves of the table by the window manager are undone in a row.
constexpr int mostCorrections = 3;

}  // namespace

TraceWindow::TraceWindow(const Demonstration& demonstration, QWidget& window, QWidget& console,
                         Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      window_(window),
      console_(console),
      projector_(projector) {}

// The two commands that act inside the table start disabled, as it is closed; setOpen() switches
// them from then on.
void TraceWindow::takeCommands(const Commands& commands) {
    commands_ = commands;
    connect(commands.toggle, &QAction::triggered, this, [this] { setOpen(!isOpen()); });
    connect(commands.switchKeyboard, &QAction::triggered, this, &TraceWindow::switchKeyboard);
    connect(commands.close, &QAction::triggered, this, [this] { setOpen(false); });
    for (QAction* inside : {commands.switchKeyboard, commands.close}) inside->setEnabled(false);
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
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& row) { emit rowActivated(std::size_t(row.row())); });
    auto* fill = new QVBoxLayout(tableWindow_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(table_);
    tableWindow_->installEventFilter(this);
    window_.installEventFilter(this);
    console_.installEventFilter(this);
    connect(&projector_, &Projector::changed, this, [this] { placeSoon(); });
    emit windowBuilt(*tableWindow_);
}

// The table is filled and placed while still hidden, so it first appears with current rows and in
// its place. Asking for the state it is already in does nothing and emits nothing.
void TraceWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    if (open && tableWindow_ == nullptr) build();
    if (open) {
        table_->refresh();
        corrections_ = 0;
        placed_ = projector_.placeBeside(*tableWindow_, wish, console_);
    }
    tableWindow_->setVisible(open);
    if (!open) window_.activateWindow();
    for (QAction* inside : {commands_.switchKeyboard, commands_.close}) inside->setEnabled(open);
    emit openChanged(open);
}

void TraceWindow::switchKeyboard() {
    if (!isOpen()) return;
    if (tableWindow_->isActiveWindow()) {
        window_.activateWindow();
        return;
    }
    tableWindow_->activateWindow();
    table_->setFocus();
}

// A placement asked for by anything but a correction starts the count afresh. Corrections 1 to 3
// go through and the fourth is ignored, which ends a tug-of-war with a window manager that insists
// on its own place.
void TraceWindow::placeSoon(bool correction) {
    if (!correction)
        corrections_ = 0;
    else if (++corrections_ > mostCorrections)
        return;
    if (placing_) return;
    placing_ = true;
    // The table may be closed before the timer fires, so isOpen() is asked again then.
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        if (isOpen()) placed_ = projector_.placeBeside(*tableWindow_, wish, console_);
    });
}

// With the left edge placed at 100, a table at 101 counts as in place and one at 102 as moved.
bool TraceWindow::movedElsewhere() const {
    const QRect now = tableWindow_->geometry();
    return std::abs(now.left() - placed_.left()) > 1 || std::abs(now.top() - placed_.top()) > 1 ||
           std::abs(now.width() - placed_.width()) > 1 ||
           std::abs(now.height() - placed_.height()) > 1;
}

void TraceWindow::refresh(bool soon) {
    // A closed table catches up when it opens.
    if (!isOpen()) return;
    if (!soon) {
        table_->refresh();
        return;
    }
    if (refreshing_) return;
    refreshing_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshing_ = false;
        if (isOpen()) table_->refresh();
    });
}

// Events pass on to their widgets, save the table's Close: setOpen(false) hides the window there,
// and swallowing the event leaves it built for the next opening, with the actions and openChanged
// kept in step.
bool TraceWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == &window_ || watched == &console_) {
        if (moved) placeSoon();
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            // Framed now: placed again with the frame the window system gave it.
            placeSoon();
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager may move or resize the table after it was placed, as it keeps a
            // window on the screen: put it back where it belongs.
            if (event->spontaneous() && movedElsewhere()) placeSoon(true);
            return false;
        case QEvent::Close:
            setOpen(false);
            return true;
        default:
            return false;
    }
}

}  // namespace swapdemo
