/*
 * Lays cells out in rows by a running position that wraps when the next cell would not fit, and
 * puts arrays below the scalars in rows of their own.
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
        // With 3 units, a cell of one unit and two strings land at row 0 unit 0, row 0 unit 1 and
        // row 1 unit 0.
        if (next.unit + next.width > units) {
            ++next.row;
            next.unit = 0;
        }
        places.push_back(next);
        next.unit += next.width;
    }
    return places;
}

VariableFlow flowVariables(const std::vector<Type>& types, const std::vector<int>& arrays,
                           int units) {
    std::vector<Type> scalars;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (arrays[i] == 0) scalars.push_back(types[i]);
    const std::vector<FlowPlace> flowed = flowCells(scalars, units);
    VariableFlow flow{{}, flowed.empty() ? 0 : flowed.back().row + 1};
    // Both loops use the same test, so next meets the scalars in the order flowed holds them.
    for (std::size_t i = 0, next = 0; i < types.size(); ++i) {
        if (arrays[i] == 0) {
            flow.places.push_back(flowed[next++]);
            continue;
        }
        flow.places.push_back({flow.rows, 0, units});
        flow.rows += arrays[i];
    }
    return flow;
}

}  // namespace swapdemo
