#pragma once

// An expression's value as a run works it out from its stores (Program::storeCount()): the
// variables' values where the current call finds them, the random numbers from the generator's
// state, every operation as Pascal does it.

#include <cstdint>
#include <vector>

#include "language/Program.h"
#include "run/CallStack.h"

namespace swapdemo {

// The next number of the random numbers' generator, its state moved on.
std::uint32_t nextRandom(std::uint32_t& state);

// What an evaluation may need besides the values: the generator's state, which the numbers drawn
// move on (none: they are drawn from the state the values keep, which stays), where to note
// the cells read, each once, elements included, and the calls under way, whose frames hold the
// routines' cells (none outside a call).
struct EvaluationContext {
    std::uint32_t* random = nullptr;
    std::vector<Cell>* reads = nullptr;
    const CallStack* calls = nullptr;
};

// The value from the run's stores, or the fault that stops it.
Outcome evaluate(const Expression& expression, const std::vector<Value>& values,
                 EvaluationContext context = {});

// The operations of a node that need the run's stores: a variable's value, an element's (its
// index the operand), a random number; for the others, apply().
Outcome fetch(const Expression::Node& node, const Value& operand, const std::vector<Value>& values,
              EvaluationContext& context);

}  // namespace swapdemo
