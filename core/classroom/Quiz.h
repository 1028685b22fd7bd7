#pragma once

#include <string>

#include "run/Question.h"

namespace swapdemo {

class History;

// "Что будет записано в T?", of an operation "472 div 10 = ?", of a branch's condition
// "Условие x > 0 истинно?", of an operation that gives a condition "Верно ли, что 5 > 0?"; of a
// function's return "Что вернёт fact(3)?", of a call with var parameters "Что будет в X после
// Swap(x, y)?".
std::string questionText(const Question& question);
// "Верно!", or the true value: "Неверно: в T будет 5.", "Неверно: 472 div 10 = 47.", "Неверно:
// fact(3) вернёт 6.", for a wrong answer and for none.
std::string verdictText(const QuizAnswer& answer, const std::string& target);
// The answer as the trace table writes it: "5, верно", "7, неверно", "не знаю".
std::string answerText(const QuizAnswer& answer);
// "Верных ответов: 2 из 3", over the answers of the run's steps; empty when none was asked.
std::string quizScore(const History& history);

}  // namespace swapdemo
