#pragma once

#include "ArrayView.h"

class QLabel;
class QScrollArea;

namespace swapdemo {

class MatrixCells;

// A matrix in the memory panel: its caption and type above a grid of its elements' cells, a row
// of the grid a row of the matrix, with the first indices down its left side and the second
// along its top. The grid scrolls both ways and keeps the element a statement reads or writes in
// sight; a screen reader hears the matrix and the element last marked: "m[2, 3] равно 7,
// записан".
class ElementGrid : public ArrayView {
public:
    ElementGrid(const QString& name, const QString& type, const ArrayShape& shape, QWidget* parent);

    void showElement(std::size_t element, const CellState& state) override;
    void clear() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString name_;
    QLabel* caption_;
    QScrollArea* scroll_;
    MatrixCells* cells_;
};

}  // namespace swapdemo
