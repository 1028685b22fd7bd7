#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "DemonstrationState.h"

namespace swapdemo {

class History;

// Question mode: before an assignment executes, the learner says what its target will hold.
struct Question {
    std::string statement;  // the assignment as the listing says it, "t := x"
    std::string target;     // its target's caption, "T"
    std::int32_t value;     // what the target will hold
};

// Asks the learner a question. The run waits meanwhile; the answer, a number or none for "I
// don't know", is handed back with Demonstration::answer(), at once or later.
using QuestionRequest = std::function<void(const Question&)>;

struct QuizAnswer {
    Cell target = 0;
    std::int32_t value = 0;
    std::optional<std::int32_t> given;

    bool isRight() const { return given == value; }
    bool operator==(const QuizAnswer&) const = default;
};

// "Что будет записано в T?", of the target's caption.
std::string questionText(const std::string& target);
// "Верно!", or the true value: "Неверно: в T будет 5.", for a wrong answer and for none.
std::string verdictText(const QuizAnswer& answer, const std::string& target);
// The answer as the trace table writes it: "5, верно", "7, неверно", "не знаю".
std::string answerText(const QuizAnswer& answer);
// "Верных ответов: 2 из 3", over the answers of the run's steps; empty when none was asked.
std::string quizScore(const History& history);

}  // namespace swapdemo
