#pragma once

// The course's lessons: programs of data/lessons, embedded at build time, each under its unit's
// name, in the order the list of programs offers them, the default first. The index,
// data/lessons/lessons.txt, says which file each lesson is and what it is called.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/Program.h"

namespace swapdemo {

// A lesson: its name in the list (the short line at the bottom right of the window), its task
// line, its Pascal text below the task, and, where it has one of its own, the title of
// its read's dialog and of the window (else its name's); its file's name and whole text.
struct Lesson {
    std::string description;
    std::string task;
    std::string source;
    std::string inputTitle;
    std::string title;
    std::string file;
    std::string text;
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

// A lesson file's text as the list shows it: a first line "{ … }" is the task, above the
// program's listing.
struct LessonText {
    std::string task;
    std::string_view program;
    std::int32_t taskLines = 0;  // the lines above the program: 1 with a task, else 0
};
LessonText splitLessonText(std::string_view text);

// A program read from a lesson's program, changed or not, under the lesson's names: its
// description; its titles (the window's, its reads') while its task is the lesson's.
void nameAsLesson(Program& program, std::size_t index);

}  // namespace swapdemo
