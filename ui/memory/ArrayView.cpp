/*
 * Builds the common frame of an array or record view: a caption on top and a scroll area filling
 * the rest. arrayView() picks the subclass that supplies the cells, and arrayRows() tells how many
 * grid rows to give it. Subclasses reach the scroll area through scroll() and report a marked
 * element through tellMarked().
 */
#include "ArrayView.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

#include "ElementGrid.h"
#include "ElementRow.h"
#include "Fonts.h"
#include "MemoryGrid.h"
#include "Widgets.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int captionHeight = 18;

}  // namespace

ArrayView::ArrayView(const QString& name, const QString& type, bool record, QWidget* parent)
    : QWidget(parent), name_(name) {
    setObjectName(QStringLiteral("array_") + name);
    caption_ =
        createLabel(QStringLiteral("arrayCaption_") + name,
                    name + (record ? QStringLiteral(": ") : QStringLiteral(": array of ")) + type,
                    pixelFont(tahoma, 14, true), this);
    // Disabled, the caption is drawn in the palette's disabled colours.
    caption_->setEnabled(false);
    caption_->move(0, 0);
    caption_->adjustSize();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("arrayElements_") + name);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAccessibleName((record ? QStringLiteral("Запись ") : QStringLiteral("Массив ")) +
                               name);
}

void ArrayView::resizeEvent(QResizeEvent*) {
    // No layout manages the children, so the scroll area is refitted here on each resize; the
    // caption keeps the size its text gave it.
    scroll_->setGeometry(0, captionHeight, width(), height() - captionHeight);
}

void ArrayView::tellMarked(const QString& element, const CellState& state) {
    // Any mark but Written is announced as a read, so this is meant for an element that has a
    // mark.
    const QString mark =
        state.mark == Mark::Written ? QStringLiteral(", записан") : QStringLiteral(", читается");
    const QString value = state.value ? QString::fromStdString(readable(*state.value))
                                      : QStringLiteral("значение не определено");
    scroll_->setAccessibleDescription(
        QStringLiteral("%1%2 равно %3%4").arg(name_, element, value, mark));
}

ArrayView* arrayView(const QString& name, const QString& type, const ArrayShape& shape,
                     const Program::IndexTexts& indices, QWidget* parent) {
    const auto texts = [](const std::vector<std::string>& from) {
        std::vector<QString> made;
        made.reserve(from.size());
        for (const std::string& text : from) made.push_back(QString::fromStdString(text));
        return made;
    };
    // The matrix test comes first, so isRecord() matters only for a single row, and column texts
    // only for a grid.
    if (shape.matrix)
        return new ElementGrid(name, type, shape, texts(indices.rows), texts(indices.columns),
                               parent);
    return new ElementRow(name, type, texts(indices.rows), shape.isRecord(), parent);
}

int arrayRows(const ArrayShape& shape) {
    // A row of elements takes two rows of the grid; a matrix up to four.
    if (!shape.matrix) return 2;
    // Adding pitch - 1 before dividing rounds up, so a partly filled row counts whole. The result
    // is then held between 2 and 4: a height needing one row gets 2, one needing six gets 4.
    return std::clamp(
        (ElementGrid::heightFor(shape) + grid::unitGap + grid::pitch - 1) / grid::pitch, 2, 4);
}

}  // namespace swapdemo
