/*
 * Builds the course once from the embedded index and lesson files and hands out references into
 * it. The index is read line by line: a line starting with "=" opens a unit, a "#" line is passed
 * over, and other non-empty lines become lessons. Each lesson's text is split into task and
 * program; lessonProgram parses that program and puts the lesson's names on it.
 */
#include "lessons/Lessons.h"

#include <string_view>
#include <variant>

#include "language/Parser.h"
#include "lessons/LessonFiles.h"

namespace swapdemo {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The fields of a line, split at each "|", without their blanks.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t bar = line.find('|', from);
        // For the last field bar is npos; the count is then larger than what is left, and substr
        // stops at the line's end.
        fields.emplace_back(trimmed(line.substr(from, bar - from)));
        if (bar == std::string_view::npos) return fields;
        from = bar + 1;
    }
}

// A name that no file has gives an empty text.
std::string_view fileText(std::string_view name) {
    for (const LessonFile& file : lessonFiles())
        if (file.name == name) return file.text;
    return {};
}

// A lesson from its index line, its text split into the task line and the program below it.
Lesson lessonOf(const std::vector<std::string>& fields) {
    Lesson lesson;
    lesson.description = fields.size() > 1 ? fields[1] : fields[0];
    // For "a.pas | Swap | | Input" the empty third field makes the title "Swap." and the fourth
    // becomes the input title.
    lesson.title = fields.size() > 2 && !fields[2].empty() ? fields[2] : lesson.description + ".";
    if (fields.size() > 3) lesson.inputTitle = fields[3];
    lesson.file = fields[0];
    lesson.text = fileText(fields[0]);
    const LessonText split = splitLessonText(lesson.text);
    lesson.task = split.task;
    lesson.source = split.program;
    return lesson;
}

struct Course {
    std::vector<Lesson> lessons;
    std::vector<Unit> units;
};

const Course& course() {
    // The initializer runs once, on the first call, so references given out stay valid until the
    // program ends.
    static const Course read = [] {
        Course course;
        const std::string_view index = lessonIndex();
        for (std::size_t from = 0; from < index.size();) {
            const std::size_t end = std::min(index.find('\n', from), index.size());
            const std::string_view line = trimmed(index.substr(from, end - from));
            from = end + 1;
            if (line.empty() || line.starts_with("#")) continue;
            // The count of lessons read so far is the index of the unit's first lesson.
            if (line.starts_with("="))
                course.units.push_back(
                    {std::string(trimmed(line.substr(1))), course.lessons.size()});
            else
                course.lessons.push_back(lessonOf(fieldsOf(line)));
        }
        return course;
    }();
    return read;
}

}  // namespace

const std::vector<Lesson>& lessons() { return course().lessons; }

const std::vector<Unit>& units() { return course().units; }

// An index past the last lesson throws std::out_of_range.
const Lesson& lesson(std::size_t index) { return lessons().at(index); }

Program lessonProgram(std::size_t index) {
    const Lesson& chosen = lesson(index);
    // The shipped texts are in the subset: a test reads every one.
    Program program = std::get<Program>(pascal::parse(chosen.source));
    // Set before nameAsLesson, which gives the titles only when the program's task equals the
    // lesson's.
    program.task = chosen.task;
    nameAsLesson(program, index);
    return program;
}

LessonText splitLessonText(std::string_view text) {
    const std::size_t end = text.find('\n');
    const std::string_view first = trimmed(text.substr(0, end));
    if (!first.starts_with("{") || !first.ends_with("}") || end == std::string_view::npos)
        return {{}, text, 0};
    // The program is a view into the caller's text, which must outlive it; the task is a copy.
    return {std::string(trimmed(first.substr(1, first.size() - 2))), text.substr(end + 1), 1};
}

void nameAsLesson(Program& program, std::size_t index) {
    const Lesson& chosen = lesson(index);
    program.description = chosen.description;
    if (program.task != chosen.task) return;
    program.title = chosen.title;
    if (!chosen.inputTitle.empty())
        for (Statement& statement : program.statements)
            if (statement.kind == Statement::Kind::Read) statement.inputTitle = chosen.inputTitle;
}

}  // namespace swapdemo
