#pragma once

#include <array>

#include "DemonstrationState.h"

class QLabel;

namespace swapdemo {

class Panel;

// The memory cells X, Y and T with their captions, in the memory and console panel: each shows
// its variable's value in maroon on the colour of its mark, "?!" before the variable has a
// value, and nothing, with its caption dimmed, for a variable the program lacks.
class MemoryView {
public:
    explicit MemoryView(Panel* area);

    void show(Cell cell, const CellState& state, bool declared);

private:
    std::array<QLabel*, allCells.size()> captions_{};
    std::array<Panel*, allCells.size()> cells_{};
};

}  // namespace swapdemo
