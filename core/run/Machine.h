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

// What a statement did.
struct Performed {
    Fault fault = Fault::None;      // the run-time error that stopped it
    std::string output;             // what a write put on the screen
    std::size_t next = 0;           // where the run goes on
    std::optional<bool> condition;  // a branch's value
    bool assigned = false;          // an assignment gave its target a value
    bool counted = false;           // a loop's pass began or the loop ended
};

// Performs the statement at the position, a read's values aside: values are the run's stores,
// indexed as Program::storeCount() counts them, passes each loop's pass in progress.
Performed perform(const Program& program, std::size_t position, std::vector<Value>& values,
                  std::vector<std::int32_t>& passes);

// What an assignment gives its target: its expression's value as the target's type holds it, or,
// for s[i] := c, the string with its i-th character changed; the fault that stops it.
Outcome assignedValue(const Program& program, const Statement& statement,
                      const std::vector<Value>& values);

// Puts a write statement's items on the end of text, one after another, as Pascal writes them;
// the fault that stops one, text then ending with the items before it.
Fault writeItems(const Statement& statement, const std::vector<Value>& values, std::string& text);

// The statement a position leads to: itself, or where the jumps from it lead.
std::size_t pastJumps(const Program& program, std::size_t position);

}  // namespace swapdemo
