#pragma once

// The course's lessons: programs of data/lessons, embedded at build time, each under its unit's
// name, in the order the list of programs offers them, the default first. The index,
// data/lessons/lessons.txt, says which file each lesson is and what it is called.

#include <cstddef>
#include <string>
#include <vector>

#include "language/Program.h"

namespace swapdemo {

// A lesson: its name in the list (the short line at the bottom right of the window), its task
// line, its Pascal text below the task, and, where it has one of its own, the title of
// its read's dialog and of the window (else its name's).
struct Lesson {
    std::string description;
    std::string task;
    std::string source;
    std::string inputTitle;
    std::string title;
};

// A unit of the course, by its name and the place of its first lesson: its lessons follow it,
// up to the next unit's.
struct Unit {
    std::string name;
    std::size_t firstLesson;
};

const std::vector<Lesson>& lessons();
const std::vector<Unit>& units();
inline std::size_t lessonCount() { return lessons().size(); }
const Lesson& lesson(std::size_t index);

// The lesson's program, read by the parser.
Program lessonProgram(std::size_t index);

}  // namespace swapdemo
