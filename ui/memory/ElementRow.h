#pragma once

#include <QScrollArea>

#include <string>
#include <vector>

#include "ArrayView.h"

class QCheckBox;

namespace swapdemo {

class ElementStrip;

// One array in the memory panel as a row of its elements' cells, each with its index under it.
// The row scrolls sideways, by the wheel, the scroll bar or the arrow keys. An array of numbers
// has a switch, "Столбцы", that shows it as bars as high as its values, in the same colours: a
// sort can be watched.
class ElementRow : public ArrayView {
public:
    // The array's name as declared, its element type's name, and each index as the program
    // writes it; a record's name, its type's and its fields' names.
    ElementRow(const QString& name, const QString& type, std::vector<QString> indices, bool record,
               QWidget* parent);

    void showElement(std::size_t element, const CellState& state) override;
    void clear() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ElementStrip* strip_;
    QCheckBox* bars_ = nullptr;  // for an array of numbers
    bool record_;
};

}  // namespace swapdemo
