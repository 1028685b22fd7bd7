#pragma once

// An expression's value as a run works it out from its stores (Program::storeCount()): the
// variables' values where the current call finds them, the random numbers from the generator's
// state, every operation as Pascal does it.

#include <cstdint>
#include <vector>

#include "files/TextFiles.h"
#include "language/Program.h"
#include "run/CallStack.h"
#include "units/TextScreen.h"
#include "values/InputState.h"

namespace swapdemo {

class StatementEvaluation;

// The next number of the random numbers' generator, its state moved on.
std::uint32_t nextRandom(std::uint32_t& state);

// What an evaluation may need besides the values: the generator's state, which the numbers drawn
// move on (none: they are drawn from the state the values keep, which stays), where to note
// the cells read, each once, elements included, the calls under way, whose frames hold the
// routines' cells (none outside a call), and the statement's record that keeps each expression
// taken apart as it is evaluated (none: only the value is wanted).
struct EvaluationContext {
    std::uint32_t* random = nullptr;
    std::vector<Cell>* reads = nullptr;
    const CallStack* calls = nullptr;
    StatementEvaluation* record = nullptr;
    // Where eof and eoln look; none for the keyboard, whose input has no end.
    const InputState* input = nullptr;
    // The program's files, where eof(f) and eoln(f) look, and eof and eoln where the input is
    // one.
    const std::vector<TextFile>* files = nullptr;
    // The program's screen, where wherex and wherey look.
    const TextScreen* screen = nullptr;
};

// The value from the run's stores, or the fault that stops it; where the context has a record,
// the expression is evaluated taken apart, into the record.
Outcome evaluate(const Expression& expression, const std::vector<Value>& values,
                 EvaluationContext context = {});

// The operation needs the run's stores: a variable, an element, a random number.
bool needsStores(Expression::Op op);

// An element's place among its array's elements at the indices (a matrix's column the second),
// from 0, as an integer; or the fault of an index outside its bounds.
Outcome elementPlace(const ArrayShape& shape, Cell array, std::int32_t index, std::int32_t column);

// The operations of a node that need the run's stores: a variable's value, an element's (its
// index the operand), a random number; for the others, apply().
Outcome fetch(const Expression::Node& node, const Value& operand, const std::vector<Value>& values,
              EvaluationContext& context, const Value& column = {});

}  // namespace swapdemo
