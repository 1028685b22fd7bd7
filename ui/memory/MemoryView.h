#pragma once

#include <QString>

#include <vector>

#include "run/DemonstrationState.h"

class QLabel;

namespace swapdemo {

class Panel;
struct Program;

// The memory cells with their captions, in the memory and console panel, one per variable of the
// program: each shows its variable's value in maroon on the colour of its mark, "?!" before the
// variable has a value. Up to three sit in one row, in the places of X, Y and T, from the left;
// four to six in two rows of three, lower, so that the console below keeps room for five lines. A
// program without variables has no cells: a line where they would stand says so.
class MemoryView {
public:
    explicit MemoryView(Panel* area);

    // The cells of a program's variables, each without a value.
    void setProgram(const Program& program);
    void show(Cell cell, const CellState& state);
    // The lowest point of the cells, in the panel: the console may begin below it.
    int bottom() const;

private:
    struct Place {
        QLabel* caption = nullptr;
        Panel* cell = nullptr;
        QString name;  // the caption without its colon
    };
    // The place's caption and cell, built when first needed.
    Place& place(std::size_t index);
    void layOut(std::size_t index, bool twoRows);

    Panel* area_;
    std::vector<Place> places_;
    QLabel* none_ = nullptr;  // built when first needed
    bool twoRows_ = false;
};

}  // namespace swapdemo
