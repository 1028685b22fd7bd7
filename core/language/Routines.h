#pragma once

// The procedures and functions a program declares, and the cells of their frames. Each call of a
// routine gets a frame of its own among the run's stores: its parameters, its locals, their
// arrays' elements, its for loops' last values and the results its expressions wait for. The
// program's statements name a frame's cell by the routine and the slot; the run finds the frame.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/StatementTree.h"
#include "values/Value.h"

namespace swapdemo {

// A memory cell: a global variable's, by its place among the program's variables, from 0; after
// them, the elements of its arrays, one cell each, array after array; from frameCells on, a cell
// of a routine's frame (frameCell).
using Cell = std::size_t;

// Calls under way at once: one more ends the run, as a stack overflow ends a compiled one.
// The stores of all frames together are bounded too: a deep recursion with large local arrays
// ends the same way.
inline constexpr std::size_t deepestCalls = 100000;
inline constexpr std::size_t largestMemory = 4000000;

inline constexpr Cell frameCells = Cell(1) << 40;

// A slot of a routine's frame as the statements name it. A var parameter's slot stands for the
// caller's variable (or its array's first element) that the call gave it: a reference.
struct FrameSlot {
    std::size_t routine = 0;
    std::size_t slot = 0;
    bool reference = false;
};

inline Cell frameCell(std::size_t routine, std::size_t slot, bool reference = false) {
    return frameCells | (Cell(routine) << 24) | (Cell(reference) << 23) | Cell(slot);
}
inline bool isFrameCell(Cell cell) { return cell >= frameCells; }
inline FrameSlot frameSlot(Cell cell) {
    return {(cell & ~frameCells) >> 24, cell & ((Cell(1) << 23) - 1), ((cell >> 23) & 1) != 0};
}

// An array variable's bounds, integers or characters as their ordinals, and the cell of its first
// element: a global cell, or a frame's slot (a var parameter's: a reference to the caller's
// first element). A matrix, array[1..3, 1..4], has a second index: its elements row after row.
// A record variable is kept as an array of its fields, indexed 0 onwards; an array of records
// as a matrix, one row an element, one column a field. record is then the record's type, by its
// place among the program's records.
struct ArrayShape {
    Type index = Type::Integer;
    std::int32_t low = 1;
    std::int32_t high = 0;
    Cell first = 0;
    Type columnIndex = Type::Integer;
    std::int32_t columnLow = 1;
    std::int32_t columnHigh = 0;
    bool matrix = false;
    std::int32_t record = -1;
    // An index of an enumeration, array[Colour]: which of the program's enumerations; -1 for
    // numbers and characters.
    std::int32_t indexEnumeration = -1;
    std::int32_t columnEnumeration = -1;

    // A record's variable, p: its cells are its fields.
    bool isRecord() const { return record >= 0 && !matrix; }
    // An array of records, its elements' fields its columns.
    bool ofRecords() const { return record >= 0 && matrix; }
    // The field of an element by its place among the elements; 0 for an array of no records.
    std::size_t field(std::size_t place) const {
        return record < 0 ? 0 : matrix ? place % columns() : place;
    }
    // A row of a matrix or an element of an array of records, as one array of its own.
    ArrayShape row() const {
        ArrayShape one;
        one.index = columnIndex;
        one.low = columnLow;
        one.high = columnHigh;
        one.record = record;
        one.indexEnumeration = columnEnumeration;
        return one;
    }

    std::size_t rows() const { return std::size_t(std::int64_t(high) - low + 1); }
    std::size_t columns() const {
        return matrix ? std::size_t(std::int64_t(columnHigh) - columnLow + 1) : 1;
    }
    std::size_t length() const { return rows() * columns(); }
    // The same bounds, wherever the elements are.
    bool sameBounds(const ArrayShape& other) const {
        return index == other.index && low == other.low && high == other.high &&
               matrix == other.matrix && record == other.record &&
               indexEnumeration == other.indexEnumeration &&
               (!matrix ||
                (columnIndex == other.columnIndex && columnLow == other.columnLow &&
                 columnHigh == other.columnHigh && columnEnumeration == other.columnEnumeration));
    }
    bool operator==(const ArrayShape&) const = default;
};

// The values an integer type of fewer bits holds, byte's 0..255: a value outside them ends the
// run, as Free Pascal's range checks end it. A string[n]'s lengths, 0..n: a longer value is cut
// to its first n characters.
struct IntegerRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
    // An enumeration's values: which of the program's enumerations; -1 for a range of numbers
    // or characters.
    std::int32_t enumeration = -1;

    bool holds(std::int64_t value) const { return value >= low && value <= high; }
    bool operator==(const IntegerRange&) const = default;
};

// A field of a record that is an array of simple values, marks: array[1..5] of integer. Its
// elements are fields of their own, "marks[1]" to "marks[5]", from first on.
struct FieldArray {
    std::string key;       // in lower case, with the records it is inside: "marks", "born.days"
    std::string spelling;  // as declared
    std::size_t first = 0;
    Type index = Type::Integer;
    std::int32_t low = 1;
    std::int32_t high = 0;

    bool operator==(const FieldArray&) const = default;
};

// A record type: its fields as declared, each with its type and the range it keeps to, where it
// has one. A field that is a record or an array is laid out as the simple fields it holds: the
// fields of born: TDate are "born.day", "born.month"…, those of an array field its elements.
struct RecordType {
    std::string name;                 // the type section's, as declared; "record" for none
    std::vector<std::string> fields;  // as declared
    std::vector<std::string> keys;    // in lower case, as the program names them
    std::vector<Type> types;
    std::vector<std::optional<IntegerRange>> ranges;
    std::vector<FieldArray> arrays;

    // The array field whose first element is at a place among the fields.
    const FieldArray& arrayFrom(std::size_t first) const {
        return *std::find_if(arrays.begin(), arrays.end(),
                             [&](const FieldArray& array) { return array.first == first; });
    }
    bool operator==(const RecordType&) const = default;
};

// The name a field's key or spelling begins with at its record's own level: "born" of
// "born.day", "marks" of "marks[2]".
inline std::string_view levelName(std::string_view field) {
    return field.substr(0, std::min(field.find('.'), field.find('[')));
}

// The name of the integer type of a range: "byte", "shortint", "smallint", "word".
std::string rangeTypeName(const IntegerRange& range);

// The variables of one scope: the program's globals, or a routine's parameters and locals.
struct Variables {
    std::vector<std::string> names;  // as declared
    std::vector<Type> types;         // an array's, its elements'
    // An integer type's range where it has one fewer bits than integer's, by variable.
    std::vector<std::optional<IntegerRange>> ranges;
    std::vector<std::optional<ArrayShape>> arrays;
    std::size_t elements = 0;  // how many elements its arrays have in all
    // The values some are declared with, var x: integer = 5, by their places: a global's from
    // the run's start, a local's from each call's.
    std::vector<std::pair<std::size_t, Value>> initial;
};

struct Routine {
    std::string name;  // as declared
    std::int32_t line = 0;
    // The routine it is declared in; none for one of the program's.
    std::optional<std::size_t> parent;
    std::optional<Type> result;  // a function's
    std::optional<IntegerRange> resultRange;
    // Its first variables are its parameters; a var parameter's slot is a reference.
    std::size_t parameters = 0;
    std::vector<bool> byReference;
    // Parameters, locals, and last a function's result.
    Variables variables;
    // The stores of its for loops' last values and of the results its expressions wait for.
    std::size_t limitStores = 0;
    std::size_t entry = 0;   // its first statement
    std::size_t finish = 0;  // the return at its end
    std::vector<StatementNode> body;

    bool isFunction() const { return result.has_value(); }
    std::size_t resultSlot() const { return variables.names.size() - 1; }
    std::size_t firstElement() const { return variables.names.size(); }
    std::size_t firstLimit() const { return firstElement() + variables.elements; }
    std::size_t frameSize() const { return firstLimit() + limitStores; }
};

}  // namespace swapdemo
