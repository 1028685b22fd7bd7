#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "DemonstrationState.h"

namespace swapdemo {

class History;

// Question mode: before an assignment executes, the learner says what its target will hold;
// before a branch, whether its condition is true; in detail mode, before each operation, what it
// gives. A condition's question is answered yes (1) or no (0).
struct Question {
    // Above the question: the assignment as the listing says it, "t := x", or the expression
    // taken apart so far, "472 div 10 mod 10".
    std::string statement;
    std::string target;     // the assignment's target's caption, "T"
    std::string operation;  // the operation asked about, "472 div 10"; empty for an assignment
    std::int32_t value;     // what the target will hold, or what the operation gives
    // A condition, or an operation that gives one: answered yes or no.
    bool truth = false;
    // A branch's whole condition, which is then its operation.
    bool branch = false;
};

// Asks the learner a question. The run waits meanwhile; the answer, a number or none for "I
// don't know", is handed back with Demonstration::answer(), at once or later.
using QuestionRequest = std::function<void(const Question&)>;

struct QuizAnswer {
    Cell target = 0;
    std::int32_t value = 0;
    std::optional<std::int32_t> given;
    std::string operation;  // as the question's
    // An operation's place among its statement's sub-steps.
    std::size_t subStep = 0;
    bool truth = false;  // as the question's

    bool isRight() const { return given == value; }
    bool operator==(const QuizAnswer&) const = default;
};

// "Что будет записано в T?", of an operation "472 div 10 = ?", of a branch's condition
// "Условие x > 0 истинно?", of an operation that gives a condition "Верно ли, что 5 > 0?".
std::string questionText(const Question& question);
// "Верно!", or the true value: "Неверно: в T будет 5.", "Неверно: 472 div 10 = 47.", for a wrong
// answer and for none.
std::string verdictText(const QuizAnswer& answer, const std::string& target);
// The answer as the trace table writes it: "5, верно", "7, неверно", "не знаю".
std::string answerText(const QuizAnswer& answer);
// "Верных ответов: 2 из 3", over the answers of the run's steps; empty when none was asked.
std::string quizScore(const History& history);

}  // namespace swapdemo
