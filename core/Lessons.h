#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Program.h"

namespace swapdemo {

// A program we ship: its Pascal text, its task line, its short line and, where it has one of
// its own, the title of its read's dialog and of the window (else its short line's).
struct Lesson {
    std::string_view description;
    std::string_view task;
    std::string_view source;
    std::string_view inputTitle;
    std::string_view title;
};

// The lessons in the order the list of programs offers them, the default first: the three swaps
// (through a third variable, by two assignments, without a third variable), the sum of a
// three-digit number's digits, and seconds into hours, minutes and seconds; then the branching
// unit's: the larger of two numbers, even or odd, and two numbers put in order (the swap inside
// an if); then the loops': the sum from 1 to n (for), the count of a number's digits (repeat),
// and the greatest common divisor (while, with an if inside).
inline constexpr std::size_t lessonCount = 11;

// The course's units in order, each by its name and the place of its first lesson: a unit's
// lessons follow it, up to the next unit's.
struct Unit {
    std::string_view name;
    std::size_t firstLesson;
};
inline constexpr std::array<Unit, 3> units{
    {{"Линейные алгоритмы", 0}, {"Ветвления", 5}, {"Циклы", 8}}};
const Lesson& lesson(std::size_t index);

// The lesson's program, read by the parser.
Program lessonProgram(std::size_t index);

}  // namespace swapdemo
