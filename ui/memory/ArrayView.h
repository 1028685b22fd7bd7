#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "run/DemonstrationState.h"

class QLabel;
class QScrollArea;

namespace swapdemo {

// An array in the memory panel: its caption and type above its elements' cells, in the colours
// of the cells, each with its index, in a view that scrolls and keeps the element a statement
// reads or writes in sight; a screen reader hears the array and the element last marked:
// "a[4] равно 7, записан".
class ArrayView : public QWidget {
public:
    // The array's name as declared and its element type's name; a record's name and its
    // type's, its cells its fields.
    ArrayView(const QString& name, const QString& type, bool record, QWidget* parent);

    virtual void showElement(std::size_t element, const CellState& state) = 0;
    // Every element without a value on the normal colour.
    virtual void clear() = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The element, as the program writes it after the array's name ("[4]", "[2, 3]", ".name",
    // "[2].name"), is marked now.
    void tellMarked(const QString& element, const CellState& state);
    QScrollArea* scroll() const { return scroll_; }

private:
    QString name_;
    QLabel* caption_;
    QScrollArea* scroll_;
};

// The view of an array of the shape: a row of its elements (ElementRow), a matrix's grid
// (ElementGrid); name as declared, type its elements' type's name, indices as the program
// writes them. A record's fields, as declared, are a row of cells under their names; an array
// of records' a table, a column a field.
ArrayView* arrayView(const QString& name, const QString& type, const ArrayShape& shape,
                     const Program::IndexTexts& indices, QWidget* parent);

// How many of the memory grid's rows the view of an array of the shape takes.
int arrayRows(const ArrayShape& shape);

}  // namespace swapdemo
