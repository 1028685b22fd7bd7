#pragma once

// Expressions taken apart before the class's eyes. First every variable is replaced by its
// value, all at once; then the operations are carried out one at a time in Pascal's order
// (precedence, and left to right between equals), each one sub-step: "472 div 10 mod 10", then
// "47 mod 10", then 7. Brackets vanish with the operation they enclose. A literal or a lone
// variable has no operation to carry out. Values read as in the cells: a condition's истина and
// ложь.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/Program.h"
#include "run/DemonstrationState.h"
#include "run/ExpressionValue.h"

namespace swapdemo {

// One operation about to be carried out.
struct SubStep {
    ShownExpression shown;       // the expression so far, the operation marked
    std::string operation;       // the marked text: "472 div 10"
    std::optional<Value> value;  // what it gives; none when it fails
    Outcome failure;             // why it fails
};

// An expression's evaluation from given values, as its sub-steps. Each sub-step is built when
// asked for, so that a long expression costs its length, not its length squared.
class Evaluation {
public:
    // Random numbers are drawn with the context's generator, else from the state the values keep.
    Evaluation(const Expression& expression, const std::vector<Value>& values,
               EvaluationContext context = {});

    // The operations it carries out: every one up to the result, or up to and including the
    // one that fails.
    std::size_t size() const { return order_.size(); }
    // Before the operation at i: every earlier one replaced by its value, and this one marked;
    // at most about width characters of it around the mark, "…" where it is cut. Costs the
    // length up to the mark and the width, not the whole length.
    SubStep subStep(std::size_t i, std::size_t width = SIZE_MAX) const;
    // The value, or the fault that stops it.
    const Outcome& result() const { return result_; }
    // The texts one after the other, then the value: "472 div 10 mod 10 = 47 mod 10 = 7"; a
    // chain longer than `longest` characters is cut there, "… = " before its value.
    std::string chain(std::size_t longest) const;

private:
    // Indices into the parts; an expression of a program file has far fewer than 2^32 of them.
    using Index = std::uint32_t;
    static constexpr Index none = UINT32_MAX;
    struct Part {
        Expression::Op op;
        Value value;  // a literal's or variable's value, an operation's result
        Index left;   // the operands' parts, for an operation
        Index right;
        Index third;
        Index order;       // an operation's place in the order carried out; values: none
        std::string name;  // an element's array's, a function's call as written
    };

    // Writes the text before the operation at `before` into shown, that operation marked, as far
    // as `limit` characters and no further than `after` characters past the mark; true when it
    // stops short of the end.
    bool write(std::size_t before, ShownExpression& shown, std::size_t limit,
               std::size_t after) const;
    bool shownAsValue(Index part, std::size_t before) const;

    std::vector<Part> parts_;  // operands before the operations on them
    std::vector<Index> order_;
    Outcome result_;
    bool failedOperation_ = false;  // the last operation failed, not the read of a variable
};

// A statement's sub-steps, recorded as its one carrying out evaluates its expressions (an
// EvaluationContext's record): the operations of each expression in the order the run carried
// them out, a for's last value and an assignment's index first, a write's items left to right,
// up to a run-time error; a lone value has none. The statement itself is the step after the
// last.
class StatementEvaluation {
public:
    // The expression's value, or the fault that stops it; the expression kept taken apart where
    // it has an operation.
    Outcome evaluate(const Expression& expression, const std::vector<Value>& values,
                     EvaluationContext context);

    std::size_t size() const { return size_; }
    SubStep subStep(std::size_t i, std::size_t width = SIZE_MAX) const;
    // Each expression's chain, "; " between them: "5 + 7 = 12; 5 * 7 = 35".
    std::string chain() const;

private:
    std::vector<Evaluation> evaluations_;  // those with an operation
    std::size_t size_ = 0;
};

// The chains of the trace table stop at this many characters.
inline constexpr std::size_t longestChain = 300;

// The part of a long expression around its mark, at most about width bytes, with "…" where it
// was cut; a short one whole. More: the text goes on after its end. The mark is given in bytes
// and comes back in characters.
ShownExpression excerpt(const ShownExpression& shown, std::size_t width, bool more = false);

}  // namespace swapdemo
