#include "TraceTable.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <vector>

#include "Colors.h"
#include "Fonts.h"
#include "ObjectNames.h"

namespace swapdemo {

TraceTable::TraceTable(const Demonstration& demonstration, QWidget* parent)
    : QTableView(parent), model_(demonstration, this) {
    setObjectName(names::traceTable);
    setAccessibleName(QStringLiteral("Таблица трассировки"));
    setModel(&model_);
    const QFont font = pixelFont(QStringLiteral("Tahoma"), 16);
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    // Room for a two-digit number in a variable's column, so that the columns stay apart.
    horizontalHeader()->setMinimumSectionSize(40);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    // Always there, so that rows to come leave the columns' widths as they are.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { measure(first, last); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        widest_.clear();
        measure(0, model_.rowCount() - 1);
    });
    measure(0, model_.rowCount() - 1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Mark colours stay on white, not on an alternate or a dark theme's base.
    QPalette white = palette();
    white.setColor(QPalette::Base, QColor::fromRgb(colors::white));
    white.setColor(QPalette::Text, QColor::fromRgb(colors::text));
    setPalette(white);
}

void TraceTable::refresh() {
    model_.refresh();
    fitColumns();
    if (model_.rowCount() > 0) scrollTo(model_.index(model_.rowCount() - 1, 0));
}

void TraceTable::copyTable() {
    auto* data = new QMimeData;
    data->setText(model_.toText());
    data->setHtml(model_.toHtml());
    QApplication::clipboard()->setMimeData(data);
}

void TraceTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyTable();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TraceTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

void TraceTable::measure(int first, int last) {
    const int columns = model_.columnCount();
    widest_.resize(std::size_t(columns), 0);
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < columns; ++column)
            widest_[std::size_t(column)] = std::max(
                widest_[std::size_t(column)],
                sizeHintForIndex(model_.index(row, column)).width() + (showGrid() ? 1 : 0));
    for (int row = first; row <= last; ++row) resizeRowToContents(row);
}

void TraceTable::fitColumns() {
    constexpr int narrowest = 90;
    const int columns = model_.columnCount();
    std::vector<int> widths(std::size_t(columns), 0);
    int total = 0, giving = 0;
    widest_.resize(std::size_t(columns), 0);
    for (int column = 0; column < columns; ++column) {
        const auto at = std::size_t(column);
        widths[at] = std::max(widest_[at], horizontalHeader()->sectionSizeHint(column));
        total += widths[at];
        if (model_.wraps(column)) giving += std::max(0, widths[at] - narrowest);
    }
    // Each wrapping column gives up its share of the difference, in proportion to what it has
    // above the narrowest width.
    const int excess = std::min(giving, total - viewport()->width());
    bool changed = false;
    for (int column = 0; column < columns; ++column) {
        const auto at = std::size_t(column);
        if (excess > 0 && model_.wraps(column))
            widths[at] -=
                int((long(excess) * std::max(0, widths[at] - narrowest) + giving - 1) / giving);
        changed = changed ||
                  (model_.wraps(column) && horizontalHeader()->sectionSize(column) != widths[at]);
        horizontalHeader()->resizeSection(column, widths[at]);
    }
    // Text that wraps in a column of another width wraps into other rows; a value's column
    // only widens to its widest value, which wraps nowhere.
    if (changed) resizeRowsToContents();
}

void TraceTable::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Копировать таблицу"), QKeySequence::Copy, this,
                   &TraceTable::copyTable);
    menu.exec(event->globalPos());
}

}  // namespace swapdemo
