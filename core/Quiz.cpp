/*
 * Words the questions and verdicts of question mode and totals the answers kept in the run's
 * history.
 */
#include "Quiz.h"

#include "Decimal.h"
#include "History.h"

namespace swapdemo {

std::string questionText(const std::string& target) {
    return "Что будет записано в " + target + "?";
}

std::string verdictText(const QuizAnswer& answer, const std::string& target) {
    if (answer.isRight()) return "Верно!";
    return "Неверно: в " + target + " будет " + decimal(answer.value) + ".";
}

std::string answerText(const QuizAnswer& answer) {
    // Must come before the dereference below, as there is no number to show.
    if (!answer.given) return "не знаю";
    return decimal(*answer.given) + (answer.isRight() ? ", верно" : ", неверно");
}

std::string quizScore(const History& history) {
    int asked = 0, right = 0;
    for (const HistoryStep& step : history.steps()) {
        // Steps without a question do not count, but "не знаю" does: one right, one wrong and one
        // unknown answer give 1 из 3.
        if (!step.answer) continue;
        ++asked;
        if (step.answer->isRight()) ++right;
    }
    if (asked == 0) return {};
    return "Верных ответов: " + std::to_string(right) + " из " + std::to_string(asked);
}

}  // namespace swapdemo
