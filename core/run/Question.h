#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "language/Program.h"
#include "values/Written.h"

namespace swapdemo {

// Question mode: before an assignment executes, the learner says what its target will hold;
// before a branch, whether its condition is true; in detail mode, before each operation, what it
// gives. A condition's question is answered yes or no, a boolean's value.
struct Question {
    // Above the question: the assignment as the listing says it, "t := x", or the expression
    // taken apart so far, "472 div 10 mod 10".
    std::string statement;
    std::string target;     // the assignment's target's caption, "T"
    std::string operation;  // the operation asked about, "472 div 10"; empty for an assignment
    Value value;            // what the target will hold, or what the operation gives
    // A branch's whole condition, which is then its operation.
    bool branch = false;
    // A call's: at its function's return, what it gives, with no target; at a call with var
    // parameters, what the target, a variable one stands for, will hold after it.
    std::string call;  // "fact(3)", "Swap(x, y)"
    Cell cell = 0;     // the target's store

    // A condition, an operation that gives one, or a boolean's value: answered yes or no.
    bool truth() const { return value.type() == Type::Boolean; }
};

// Asks the learner a question. The run waits meanwhile; the answer, a value or none for "I
// don't know", is handed back with Demonstration::answer(), at once or later.
using QuestionRequest = std::function<void(const Question&)>;

struct QuizAnswer {
    Cell target = 0;
    Value value;
    std::optional<Value> given;
    std::string operation;  // as the question's
    // An operation's place among its statement's sub-steps.
    std::size_t subStep = 0;
    std::string call;  // as the question's

    bool truth() const { return value.type() == Type::Boolean; }  // as the question's
    // Compared as the cell shows them: 4 is right for a real 4, 4.666667 for 14 / 3.
    bool isRight() const {
        return given && readable(*given, cellDigits) == readable(value, cellDigits);
    }
    bool operator==(const QuizAnswer&) const = default;
};

}  // namespace swapdemo
