#include "TraceTable.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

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
            [this](const QModelIndex&, int first, int last) {
                measured_.insert(measured_.begin() + first, std::size_t(last - first + 1), false);
            });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                measured_.erase(measured_.begin() + first, measured_.begin() + last + 1);
            });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        widest_.clear();
        measured_.assign(std::size_t(model_.rowCount()), false);
        measureInSight();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { measureInSight(); });
    measured_.assign(std::size_t(model_.rowCount()), false);
    measureInSight();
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
    if (model_.rowCount() > 0) scrollTo(model_.index(model_.rowCount() - 1, 0));
    measureInSight();
    fitColumns();
    if (model_.rowCount() > 0) scrollTo(model_.index(model_.rowCount() - 1, 0));
}

QSize TraceTable::wantedSize() const {
    int width = verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width() +
                2 * frameWidth();
    for (int column = 0; column < model_.columnCount(); ++column)
        width += std::max(column < int(widest_.size()) ? widest_[std::size_t(column)] : 0,
                          horizontalHeader()->sectionSizeHint(column));
    return {width, horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
                       2 * frameWidth()};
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
    measureInSight();
    fitColumns();
}

void TraceTable::measureInSight() {
    const int columns = model_.columnCount();
    widest_.resize(std::size_t(columns), 0);
    measured_.resize(std::size_t(model_.rowCount()), false);
    // Rows measured grow, and may bring others into sight: a second look takes those.
    for (int look = 0; look < 2; ++look) {
        const int first = std::max(0, rowAt(0));
        int last = rowAt(viewport()->height() - 1);
        // Below the last row, or before the rows are laid out: as many rows as the view can hold.
        if (last < 0)
            last = std::min(
                model_.rowCount() - 1,
                first + viewport()->height() / std::max(1, verticalHeader()->minimumSectionSize()));
        bool grew = false;
        for (int row = first; row <= last; ++row) {
            if (measured_[std::size_t(row)]) continue;
            measured_[std::size_t(row)] = true;
            for (int column = 0; column < columns; ++column)
                widest_[std::size_t(column)] = std::max(
                    widest_[std::size_t(column)],
                    sizeHintForIndex(model_.index(row, column)).width() + (showGrid() ? 1 : 0));
            resizeRowToContents(row);
            grew = true;
        }
        if (!grew) break;
    }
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
    // Text that wraps in a column of another width wraps into other rows, each measured again
    // as it comes into sight; a value's column only widens to its widest value, which wraps
    // nowhere.
    if (changed) {
        std::fill(measured_.begin(), measured_.end(), false);
        measureInSight();
    }
}

void TraceTable::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Копировать таблицу"), QKeySequence::Copy, this,
                   &TraceTable::copyTable);
    menu.exec(event->globalPos());
}

}  // namespace swapdemo
