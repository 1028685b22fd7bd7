#pragma once

// Where the cells of a program with many variables go: in rows of a few units, left to right,
// each as many units wide as its type needs.

#include <vector>

#include "values/Value.h"

namespace swapdemo {

// A cell's place in the flow: its row, and its first unit and width in units.
struct FlowPlace {
    int row = 0;
    int unit = 0;
    int width = 1;

    bool operator==(const FlowPlace&) const = default;
};

// How many units a cell of a type takes: a string's two, so that a word fits; any other one.
int cellUnits(Type type);

// The cells of these types in rows of `units` units (at least 2), in order: a cell that does
// not fit in what is left of a row begins the next.
std::vector<FlowPlace> flowCells(const std::vector<Type>& types, int units);

// Variables of these types, some of them arrays, by variable with the rows each array takes (0
// for a variable that is none): the others flow first, and each array then takes whole rows of
// its own, for its elements, their indices and its scroll bar; with the rows they take in all.
struct VariableFlow {
    std::vector<FlowPlace> places;
    int rows = 0;
};
VariableFlow flowVariables(const std::vector<Type>& types, const std::vector<int>& arrays,
                           int units);

}  // namespace swapdemo
