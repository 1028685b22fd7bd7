#pragma once

// The one interpreter: what a statement of a program does to the values a run keeps and to its
// loops' passes. Run control (Demonstration) shows a run statement by statement; the console run
// goes through it without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/Program.h"

namespace swapdemo {

// A store a statement changed, and what it held before: enough to take the statement back.
struct StoreChange {
    std::size_t store = 0;
    Value before;

    bool operator==(const StoreChange&) const = default;
};
using Journal = std::vector<StoreChange>;

// What a statement did.
struct Performed {
    Outcome failure;                // the run-time error that stopped it, if any
    std::string output;             // what a write put on the screen
    std::size_t next = 0;           // where the run goes on
    std::optional<bool> condition;  // a branch's value
    bool assigned = false;          // an assignment gave its target a value
    bool counted = false;           // a loop's pass began or the loop ended
};

// Performs the statement at the position, a read's values aside: values are the run's stores,
// indexed as Program::storeCount() counts them, passes each loop's pass in progress. Each store it
// changes is noted in the journal, and each store it reads in reads, where there are ones.
Performed perform(const Program& program, std::size_t position, std::vector<Value>& values,
                  std::vector<std::int32_t>& passes, Journal* journal = nullptr,
                  std::vector<Cell>* reads = nullptr);

// Gives a store a value, noting what it held in the journal, where there is one.
void store(std::vector<Value>& values, std::size_t at, Value value, Journal* journal);

// Puts back what the journal's changes found in the stores, the last change first.
void takeBack(const Journal& journal, std::vector<Value>& values);

// The cell a read's or an assignment's target, by its place among the targets, writes: its
// variable's, or for a[i] the element i gives, as an integer; the fault where i is outside the
// array.
Outcome targetCell(const Program& program, const Statement& statement, std::size_t target,
                   const std::vector<Value>& values, Expression::Context context = {});

// The assignment gives a whole array the elements of another: a := b.
bool copiesArray(const Program& program, const Statement& statement);

// What an assignment that is no copy of an array gives its target cell: its expression's value as
// the target's type holds it, or, for s[i] := c, the string with its i-th character changed; the
// fault that stops it. The cell it writes, where asked.
Outcome assignedValue(const Program& program, const Statement& statement,
                      const std::vector<Value>& values, Expression::Context context = {},
                      Cell* cell = nullptr);

// The cells a statement reads and those it writes, as the values before it give them: the
// variables', and the elements its indices give.
struct CellUse {
    std::vector<Cell> reads;
    std::vector<Cell> writes;
};
CellUse cellUse(const Program& program, const Statement& statement,
                const std::vector<Value>& values);

// Puts a write statement's items on the end of text, one after another, as Pascal writes them;
// the fault that stops one, text then ending with the items before it.
Outcome writeItems(const Statement& statement, const std::vector<Value>& values, std::string& text,
                   Expression::Context context = {});

// The statement a position leads to: itself, or where the jumps from it lead.
std::size_t pastJumps(const Program& program, std::size_t position);

}  // namespace swapdemo
