#pragma once

#include "ArrayView.h"

namespace swapdemo {

class MatrixCells;

// A matrix in the memory panel as a grid of its elements' cells, a row of the grid a row of the
// matrix, with the first indices down its left side and the second along its top; the grid
// scrolls both ways.
class ElementGrid : public ArrayView {
public:
    ElementGrid(const QString& name, const QString& type, const ArrayShape& shape, QWidget* parent);

    void showElement(std::size_t element, const CellState& state) override;
    void clear() override;
    // How high the view of a matrix of the shape is, with at most six of its rows in sight.
    static int heightFor(const ArrayShape& shape);

private:
    MatrixCells* cells_;
};

}  // namespace swapdemo
