/*
 * Opens the trace table in its own window and keeps it current while it shows. The toggle and
 * close commands and the window's close box lead to setOpen(), which builds the window on first
 * use, refreshes the table, then updates the commands and announces the change. takeCommands() has
 * to run before the first opening, because setOpen() uses the stored actions unchecked.
 */
#include "TraceWindow.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "ObjectNames.h"
#include "Projector.h"
#include "SideWindow.h"
#include "TraceTable.h"

namespace swapdemo {

TraceWindow::TraceWindow(const Demonstration& demonstration, QWidget& window, QWidget& console,
                         Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      window_(window),
      console_(console),
      projector_(projector) {}

void TraceWindow::takeCommands(const Commands& commands) {
    commands_ = commands;
    connect(commands.toggle, &QAction::triggered, this, [this] { setOpen(!isOpen()); });
    connect(commands.switchKeyboard, &QAction::triggered, this, &TraceWindow::switchKeyboard);
    connect(commands.close, &QAction::triggered, this, [this] { setOpen(false); });
    // The toggle stays enabled, since it is what opens the table; the other two mean nothing until
    // setOpen() enables them.
    for (QAction* inside : {commands.switchKeyboard, commands.close}) inside->setEnabled(false);
}

bool TraceWindow::isOpen() const { return side_ != nullptr && side_->isOpen(); }

void TraceWindow::build() {
    tableWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    tableWindow_->setObjectName(names::traceWindow);
    tableWindow_->setWindowTitle(QStringLiteral("Таблица трассировки"));
    table_ = new TraceTable(demonstration_, tableWindow_);
    connect(table_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& row) { emit rowActivated(std::size_t(row.row())); });
    auto* fill = new QVBoxLayout(tableWindow_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(table_);
    // As tall as the window, or as its rows where they ask for more.
    side_ = new SideWindow(
        *tableWindow_, window_, console_, projector_, QStringLiteral("traceTable"), [this] {
            const QSize wanted = table_->wantedSize();
            // In a window 541 high, rows asking for 400 get 541 and rows asking for 700 get 700.
            return QSize(wanted.width(), std::max(wanted.height(), window_.height()));
        });
    connect(side_, &SideWindow::closeAsked, this, [this] { setOpen(false); });
    emit windowBuilt(*tableWindow_);
}

void TraceWindow::setOpen(bool open) {
    // Also keeps side_ from being used while null: before the first build isOpen() is false, so a
    // request to close ends here.
    if (open == isOpen()) return;
    if (open && tableWindow_ == nullptr) build();
    // Catches up on changes refresh() skipped while the table was closed.
    if (open) table_->refresh();
    side_->setOpen(open);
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

void TraceWindow::refresh(bool soon) {
    // A closed table catches up when it opens.
    if (!isOpen()) return;
    if (!soon) {
        table_->refresh();
        return;
    }
    // Three soon-refreshes before the event loop runs again lead to one table refresh.
    if (refreshing_) return;
    refreshing_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared even if the table has closed meanwhile, or later requests would be dropped for
        // good.
        refreshing_ = false;
        if (isOpen()) table_->refresh();
    });
}

}  // namespace swapdemo
