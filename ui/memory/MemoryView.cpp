#include "MemoryView.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "Widgets.h"
#include "language/Program.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int cellsInRow = 3;
constexpr int captionSize = 24;

// Where a place's caption and cell stand: one row at the heights of the window as it has always
// been (the third cell one pixel lower), or one of two lower rows.
struct Geometry {
    QPoint caption;
    QRect cell;
    int valueSize;
};

Geometry geometryOf(std::size_t index, bool twoRows) {
    const int left = 6 + 140 * int(index % cellsInRow);
    if (!twoRows) {
        const int top = index == 2 ? 72 : 71;
        return {{left, 37}, {left, top, 134, 81}, 40};
    }
    const int row = int(index / cellsInRow);
    return {{left, 28 + 92 * row}, {left, 58 + 92 * row, 134, 58}, 32};
}

// The places' captions at start-up, before a program is shown.
QString startUpName(std::size_t index) {
    static const QString names[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("T")};
    return index < std::size(names) ? names[index] : QString();
}

// The caption in its 24 px bold font, smaller where a long name would reach the next cell.
QFont captionFont(const QString& text, int room) {
    QFont font = pixelFont(tahoma, captionSize, true);
    for (int size = captionSize; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    return font;
}

// What a cell shows: its value, "?!" for none.
QString shownValue(const CellState& state) {
    return state.value ? QString::fromStdString(readable(*state.value, cellDigits))
                       : QStringLiteral("?!");
}

// What a screen reader says of a cell, for example "X: 5, записана".
QString spokenCell(const QString& caption, const CellState& state) {
    const QString value = state.value ? QString::fromStdString(readable(*state.value))
                                      : QStringLiteral("значение не определено");
    switch (state.mark) {
        case Mark::Read:
            return QStringLiteral("%1: %2, читается").arg(caption, value);
        case Mark::Written:
            return QStringLiteral("%1: %2, записана").arg(caption, value);
        case Mark::Normal:
            break;
    }
    return QStringLiteral("%1: %2").arg(caption, value);
}

}  // namespace

MemoryView::MemoryView(Panel* area) : area_(area) {
    for (std::size_t index = 0; index < cellsInRow; ++index) {
        Place& built = place(index);
        built.name = startUpName(index);
        built.caption->setText(built.name + u':');
        layOut(index, false);
    }
}

MemoryView::Place& MemoryView::place(std::size_t index) {
    while (places_.size() <= index) {
        const Cell cell = places_.size();
        Place built;
        built.caption = createLabel(names::cellCaption(cell), QString(), QFont(), area_);
        built.caption->setEnabled(false);
        built.cell = createPanel(qPrintable(names::cell(cell)), {}, area_);
        built.cell->setSingleBorder(true);
        built.cell->setCaptionColor(QColor::fromRgb(colors::cellText));
        built.cell->setAccessibleRole(QAccessible::StaticText);
        places_.push_back(built);
    }
    return places_[index];
}

void MemoryView::layOut(std::size_t index, bool twoRows) {
    const Place& laid = places_[index];
    const Geometry geometry = geometryOf(index, twoRows);
    const QString text = laid.name + u':';
    laid.caption->setFont(captionFont(text, geometry.cell.width()));
    laid.caption->setText(text);
    laid.caption->move(geometry.caption);
    laid.caption->adjustSize();
    laid.cell->setGeometry(geometry.cell);
    laid.cell->setFont(pixelFont(tahoma, geometry.valueSize, true));
}

void MemoryView::setProgram(const Program& program) {
    const std::size_t count = program.cellCount();
    if (count == 0 && none_ == nullptr) {
        none_ = createLabel(names::noVariables, QStringLiteral("В программе нет переменных"),
                            pixelFont(tahoma, captionSize, true), area_);
        none_->setEnabled(false);
        none_->setAlignment(Qt::AlignCenter);
        none_->setGeometry(
            geometryOf(0, false).cell.united(geometryOf(cellsInRow - 1, false).cell));
    }
    if (none_ != nullptr) none_->setVisible(count == 0);
    twoRows_ = count > cellsInRow;
    for (std::size_t index = 0; index < std::max(count, places_.size()); ++index) {
        const bool shown = index < count;
        if (shown) {
            place(index).name = QString::fromStdString(program.caption(index));
            layOut(index, twoRows_);
            show(index, CellState{});
        }
        places_[index].caption->setVisible(shown);
        places_[index].cell->setVisible(shown);
    }
}

void MemoryView::show(Cell cell, const CellState& state) {
    const Place& shown = place(cell);
    shown.cell->setCaption(shownValue(state));
    shown.cell->setColor(colors::markColor(state.mark, shown.cell->palette()));
    shown.cell->setAccessibleName(spokenCell(shown.name, state));
}

int MemoryView::bottom() const {
    int lowest = none_ != nullptr && !none_->isHidden() ? none_->geometry().bottom() + 1 : 0;
    for (const Place& laid : places_)
        if (!laid.cell->isHidden()) lowest = std::max(lowest, laid.cell->geometry().bottom() + 1);
    return lowest;
}

}  // namespace swapdemo
