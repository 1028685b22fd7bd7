#pragma once

#include "ArrayView.h"

namespace swapdemo {

class MatrixCells;

// A matrix in the memory panel as a grid of its elements' cells, a row of the grid a row of the
// matrix, with the first indices down its left side and the second along its top; the grid
// scrolls both ways. An array of records is a table: a row an element, a column a field, the
// fields' names along its top.
class ElementGrid : public ArrayView {
public:
    // rows and columns: its indices as the program writes them, an array of records' columns
    // its fields' names.
    ElementGrid(const QString& name, const QString& type, const ArrayShape& shape,
                std::vector<QString> rows, std::vector<QString> columns, QWidget* parent);

    void showElement(std::size_t element, const CellState& state) override;
    void clear() override;
    // How high the view of a matrix of the shape is, with at most six of its rows in sight.
    static int heightFor(const ArrayShape& shape);

private:
    MatrixCells* cells_;
};

}  // namespace swapdemo
