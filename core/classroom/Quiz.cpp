/*
 * Puts quiz questions, verdicts and answers into Russian sentences and counts the score. Which
 * fields are filled selects the wording, and the first matching test wins, so the order of the
 * tests matters. Nothing is kept between calls: the score is counted afresh from the history's
 * steps.
 */
#include "classroom/Quiz.h"

#include "run/History.h"
#include "values/Written.h"

namespace swapdemo {

std::string questionText(const Question& question) {
    if (!question.call.empty())
        return question.target.empty()
                   ? "Что вернёт " + question.call + "?"
                   : "Что будет в " + question.target + " после " + question.call + "?";
    // Must precede the tests below: a branch carries its condition in operation too, and would get
    // an operation's wording.
    if (question.branch) return "Условие " + question.operation + " истинно?";
    if (question.truth() && question.operation.empty())
        return "Будет ли записана в " + question.target + " истина?";
    if (question.truth()) return "Верно ли, что " + question.operation + "?";
    if (!question.operation.empty()) return question.operation + " = ?";
    return "Что будет записано в " + question.target + "?";
}

std::string verdictText(const QuizAnswer& answer, const std::string& target) {
    if (answer.isRight()) return "Верно!";
    // A call with a target skips this and is worded by what the target will hold.
    if (!answer.call.empty() && target.empty())
        return "Неверно: " + answer.call + " вернёт " + readable(answer.value) + ".";
    if (answer.operation.empty())
        return "Неверно: в " + target + " будет " + readable(answer.value) + ".";
    return "Неверно: " + answer.operation + (answer.truth() ? " — " : " = ") +
           readable(answer.value) + ".";
}

std::string answerText(const QuizAnswer& answer) {
    if (!answer.given) return "не знаю";
    if (answer.truth())
        return std::string(answer.given->truth() ? "да" : "нет") +
               (answer.isRight() ? ", верно" : ", неверно");
    return readable(*answer.given) + (answer.isRight() ? ", верно" : ", неверно");
}

std::string quizScore(const History& history) {
    int asked = 0, right = 0;
    for (const HistoryStep& step : history.steps())
        for (const QuizAnswer& answer : step.answers) {
            ++asked;
            if (answer.isRight()) ++right;
        }
    if (asked == 0) return {};
    return "Верных ответов: " + std::to_string(right) + " из " + std::to_string(asked);
}

}  // namespace swapdemo
