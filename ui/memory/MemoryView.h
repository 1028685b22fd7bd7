#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "CellPlace.h"
#include "MemoryGrid.h"
#include "layout/CellFlow.h"
#include "run/DemonstrationState.h"

class QLabel;
class QScrollArea;
class QWidget;

namespace swapdemo {

class CallFrames;
class ArrayView;
class Panel;
struct Program;

// The memory cells with their captions, in the memory and console panel, one per variable of the
// program: each shows its variable's value in maroon on the colour of its mark, "?!" before the
// variable has a value. Up to three sit in one row, in the places of X, Y and T, from the left;
// four to six in two rows of three, lower, so that the console below keeps room for five lines.
// More flow into a grid of smaller cells in the same room, four units to a row, a string's cell
// two units wide, an array a row of its elements below them (ElementRow); it scrolls, and keeps
// the cells a statement reads or writes in sight. Where a
// program has more than integers, or many variables, each caption has its type beside it. A
// program without variables has no cells: a line where they would stand says so.
class MemoryView {
public:
    // openCalls: the learner asks for the calls folded under the frames shown.
    MemoryView(Panel* area, std::function<void()> openCalls);
    ~MemoryView();

    // The cells of a program's variables, each without a value.
    void setProgram(const Program& program);
    // A global's cell or element, and each place of a call's frame that shows the same store.
    void show(Cell cell, const CellState& state);
    // The frames of the calls under way, below the globals; a program with routines only.
    void showCalls(const ShownCalls& calls, const DemonstrationState& state);
    // The lowest point of the cells, in the panel: the console may begin below it.
    int bottom() const;

private:
    enum class Arrangement { OneRow, TwoRows, Grid };
    // The place's caption and cell, built when first needed.
    CellPlace& place(std::size_t index);
    void layOut(std::size_t index);
    // The scrolling grid, built when first needed, on the panel or hidden.
    void showGrid(bool shown);
    // The grid scrolled so that the places a statement reads or writes are in sight: all of
    // them where they fit together, else those it writes, else the one just marked.
    void keepInSight(const CellPlace& marked);
    // The grid scrolled, by rows, so that the part is in sight, its top where it is taller than
    // the room.
    void scrollTo(const QRect& part);
    // The grid as tall as the height its places use, and the rest of a page below them.
    void resizeGrid(int used);

    Panel* area_;
    std::vector<CellPlace> places_;
    QLabel* none_ = nullptr;  // built when first needed
    QScrollArea* grid_ = nullptr;
    QWidget* gridCells_ = nullptr;
    Arrangement arrangement_ = Arrangement::OneRow;
    // Each array's row of elements in the grid, with its elements' cells.
    struct ArrayPlace {
        Cell first = 0;
        std::size_t length = 0;
        ArrayView* row = nullptr;
    };
    std::vector<ArrayPlace> arrays_;
    std::vector<FlowPlace> flow_;  // the places in the grid
    int globalRows_ = 0;           // the rows the globals take in the grid
    int snap_ = grid::pitch;       // the grid scrolls to multiples of this height
    std::function<void()> openCalls_;
    std::unique_ptr<CallFrames> frames_;  // with the grid
};

}  // namespace swapdemo
