/*
 * Lays cells out row by row, starting a new row when the next cell would overrun the units.
 */
#include "layout/CellFlow.h"

namespace swapdemo {

int cellUnits(Type type) { return type == Type::String ? 2 : 1; }

std::vector<FlowPlace> flowCells(const std::vector<Type>& types, int units) {
    std::vector<FlowPlace> places;
    places.reserve(types.size());
    FlowPlace next;
    for (const Type type : types) {
        next.width = cellUnits(type);
        // With 4 units, widths 2, 1, 2 put the third at row 1, unit 0.
        if (next.unit + next.width > units) {
            ++next.row;
            next.unit = 0;
        }
        places.push_back(next);
        next.unit += next.width;
    }
    return places;
}

}  // namespace swapdemo
