#pragma once

#include <QWidget>

#include <string>

#include "run/DemonstrationState.h"

namespace swapdemo {

// An array in the memory panel: its elements' cells in the colours of the cells, each with its
// index, the element a statement reads or writes kept in sight and told to a screen reader.
class ArrayView : public QWidget {
public:
    using QWidget::QWidget;

    virtual void showElement(std::size_t element, const CellState& state) = 0;
    // Every element without a value on the normal colour.
    virtual void clear() = 0;
};

// The view of an array of the shape: a row of its elements (ElementRow), a matrix's grid
// (ElementGrid); name as declared, type its elements' type's name.
ArrayView* arrayView(const QString& name, const QString& type, const ArrayShape& shape,
                     QWidget* parent);

// How many of the memory grid's rows the view of an array of the shape takes.
int arrayRows(const ArrayShape& shape);

}  // namespace swapdemo
