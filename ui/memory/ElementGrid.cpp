/*
 * Draws a whole matrix, or a table of records, in one widget that scrolls inside the view.
 * ElementGrid passes an element's state to MatrixCells, which stores it and asks for a repaint;
 * paintEvent() later draws the stored states of the cells exposed. Elements are numbered row by
 * row from 0, and box(), written() and the painting all rely on that order. An element with a mark
 * is also scrolled into sight and told through tellMarked().
 */
#include "ElementGrid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

#include "CellRepaints.h"
#include "Colors.h"
#include "Fonts.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int numberWidth = 44;
constexpr int fieldWidth = 72;  // an array of records' cells: its strings' room
constexpr int elementHeight = 26;
// The first indices' column, wider for an enumeration's names up to the widest.
constexpr int indexWidth = 30;
constexpr int widestIndexColumn = 90;
constexpr int indexHeight = 15;  // the second indices' row
constexpr int captionHeight = 18;
constexpr int scrollBar = 14;
// At most this many of a matrix's rows are in sight at once; more scroll.
constexpr std::size_t rowsInSight = 6;

}  // namespace

// The cells themselves, painted: a matrix of thousands of elements costs what is in sight.
class MatrixCells : public QWidget {
public:
    // rows and columns must hold an entry for each row and column of the shape, since written()
    // and paintEvent() index them unchecked.
    MatrixCells(const ArrayShape& shape, std::vector<QString> rows, std::vector<QString> columns,
                QWidget* parent)
        : QWidget(parent),
          shape_(shape),
          rows_(std::move(rows)),
          columns_(std::move(columns)),
          elementWidth(shape.record < 0 ? numberWidth : fieldWidth),
          cells_(shape.length()) {
        // The same font as paintEvent() uses for the indices. A name 50 px wide makes the column
        // 58, and painting elides beyond 58 - 6 = 52, so it is seen whole; one of 100 px is held
        // to a column of 90 and elided.
        const QFontMetrics metrics(pixelFont(tahoma, 11));
        for (const QString& row : rows_)
            indexWidth_ = std::max(indexWidth_, metrics.horizontalAdvance(row) + 8);
        indexWidth_ = std::min(indexWidth_, widestIndexColumn);
        // The extra pixel each way holds the last cells' right and lower lines, which drawRect()
        // puts just outside a cell's box.
        resize(indexWidth_ + int(shape.columns()) * elementWidth + 1,
               indexHeight + int(shape.rows()) * elementHeight + 1);
        setFocusPolicy(Qt::NoFocus);
    }

    // With 4 number columns and an index column of 30, element 6 is row 1, column 2, at x = 30 + 2
    // * 44 = 118 and y = 15 + 26 = 41. The element must be below the shape's length.
    QRect box(std::size_t element) const {
        const int row = int(element / shape_.columns()), column = int(element % shape_.columns());
        return {indexWidth_ + column * elementWidth, indexHeight + row * elementHeight,
                elementWidth, elementHeight};
    }
    // As the program writes it after the matrix's name: "[2, 3]", "[2].name".
    QString written(std::size_t element) const {
        const QString& row = rows_[element / shape_.columns()];
        const QString& column = columns_[element % shape_.columns()];
        if (shape_.record < 0) return QStringLiteral("[%1, %2]").arg(row, column);
        return QStringLiteral("[%1].%2").arg(row, column);
    }
    void setCell(std::size_t element, const CellState& state) {
        cells_[element] = state;
        // One pixel more to the right and below, so that the border lines there are repainted too.
        repaints_.cell(box(element).adjusted(0, 0, 1, 1));
    }
    void clear() {
        std::fill(cells_.begin(), cells_.end(), CellState{});
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Starts the count of repaints afresh; without it, once a whole repaint had been asked
        // for, later cell changes would ask for none.
        repaints_.painted();
        QPainter painter(this);
        const QRect exposed = event->rect();
        const QFont value = pixelFont(tahoma, 14, true);
        const QFont index = pixelFont(tahoma, 11);
        const int columns = int(shape_.columns()), rows = int(shape_.rows());
        // Limits the work to the exposed cells: with an index column of 30 and cells 44 wide, x
        // from 100 to 200 gives columns 70 / 44 = 1 to 170 / 44 = 3. The bounds keep the range
        // inside the matrix when the index column or the last pixel is exposed.
        const int firstColumn = std::max(0, (exposed.left() - indexWidth_) / elementWidth);
        const int lastColumn =
            std::min(columns - 1, (exposed.right() - indexWidth_) / elementWidth);
        const int firstRow = std::max(0, (exposed.top() - indexHeight) / elementHeight);
        const int lastRow = std::min(rows - 1, (exposed.bottom() - indexHeight) / elementHeight);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setFont(index);
        painter.setPen(ink);
        // The indices are drawn at the widget's own edges, so they scroll away with the cells.
        for (int column = firstColumn; column <= lastColumn; ++column)
            painter.drawText(
                QRect(indexWidth_ + column * elementWidth, 0, elementWidth, indexHeight),
                Qt::AlignCenter,
                QFontMetrics(index).elidedText(columns_[std::size_t(column)], Qt::ElideRight,
                                               elementWidth - 2));
        for (int row = firstRow; row <= lastRow; ++row)
            painter.drawText(
                QRect(0, indexHeight + row * elementHeight, indexWidth_ - 4, elementHeight),
                Qt::AlignRight | Qt::AlignVCenter,
                QFontMetrics(index).elidedText(rows_[std::size_t(row)], Qt::ElideRight,
                                               indexWidth_ - 6));
        painter.setFont(value);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::size_t element =
                    std::size_t(row) * shape_.columns() + std::size_t(column);
                const CellState& state = cells_[element];
                const QRect cell = box(element);
                // Neighbours share their border line. This fill wipes the line the left and upper
                // cells drew on the shared edge, and the border drawn next restores it, so the
                // fill comes first.
                painter.fillRect(cell, colors::markColor(state.mark, palette()));
                painter.setPen(ink);
                painter.drawRect(cell);
                painter.setPen(QColor::fromRgb(colors::cellText));
                const QString text = state.value ? QString::fromStdString(inCell(*state.value))
                                                 : QStringLiteral("?!");
                painter.drawText(
                    cell.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                    QFontMetrics(value).elidedText(text, Qt::ElideRight, elementWidth - 4));
            }
    }

private:
    ArrayShape shape_;
    std::vector<QString> rows_;
    std::vector<QString> columns_;
    int elementWidth;
    // Starts at the least width; the constructor widens it to fit the row names.
    int indexWidth_ = indexWidth;
    // A state for each element, row by row; one without a value is painted as "?!".
    std::vector<CellState> cells_;
    CellRepaints repaints_{*this};
};

ElementGrid::ElementGrid(const QString& name, const QString& type, const ArrayShape& shape,
                         std::vector<QString> rows, std::vector<QString> columns, QWidget* parent)
    : ArrayView(name, type, false, parent) {
    cells_ = new MatrixCells(shape, std::move(rows), std::move(columns), scroll());
    // The scroll area takes ownership of the cells' widget, so cells_ is not deleted here.
    scroll()->setWidget(cells_);
}

void ElementGrid::showElement(std::size_t element, const CellState& state) {
    cells_->setCell(element, state);
    // An unmarked change leaves the scroll position alone, so the view does not jump when marks
    // are taken off.
    if (state.mark == Mark::Normal) return;
    const QRect box = cells_->box(element);
    // The margins count from the cell's centre: a full width and height on each side bring in the
    // cell and half a cell around it.
    scroll()->ensureVisible(box.center().x(), box.center().y(), box.width(), box.height());
    tellMarked(cells_->written(element), state);
}

void ElementGrid::clear() { cells_->clear(); }

// Four rows take 18 + 15 + 4 * 26 + 14 + 1 = 152 px. Ten rows count as six and take 204, with room
// for the horizontal scroll bar included in both.
int ElementGrid::heightFor(const ArrayShape& shape) {
    return captionHeight + indexHeight + int(std::min(shape.rows(), rowsInSight)) * elementHeight +
           scrollBar + 1;
}

}  // namespace swapdemo
