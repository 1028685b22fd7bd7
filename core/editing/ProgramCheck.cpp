#include "editing/ProgramCheck.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "language/ProgramFile.h"
#include "lessons/Lessons.h"

namespace swapdemo {

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A character's UTF-8 length from its first byte.
std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// The lines of a text, without their ends.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        if (end == std::string_view::npos) return lines;
        from = end + 1;
    }
}

// The part of a typed line a column of its expanded form (from 1) points at: the whole word or
// number there, else the one character; the last character when the column is past the end.
Mistake placeIn(std::string_view line, std::int32_t column) {
    Mistake place;
    std::int32_t shown = 0;  // the expanded columns before the character at i
    std::int32_t units = 0;  // the UTF-16 code units before it
    std::size_t i = 0;
    std::size_t last = 0;
    std::int32_t lastUnits = 0;
    while (i < line.size()) {
        const std::size_t length = std::min(characterLength(line[i]), line.size() - i);
        const std::int32_t width = line[i] == '\t' ? 8 - shown % 8 : 1;
        if (column - 1 < shown + width) break;
        last = i;
        lastUnits = units;
        shown += width;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    if (i >= line.size()) {
        if (line.empty()) return place;
        i = last;
        units = lastUnits;
    }
    place.from = units;
    if (!isWordCharacter(line[i])) {
        place.length = characterLength(line[i]) == 4 ? 2 : 1;
        return place;
    }
    std::size_t end = i;
    while (end < line.size() && isWordCharacter(line[end])) ++end;
    place.length = std::int32_t(end - i);
    return place;
}

}  // namespace

std::variant<Program, Mistake> checkProgramText(std::string_view text,
                                                const std::string& fileName) {
    std::variant<Program, FileRefusal> read = programFromText(text, fileName);
    if (auto* program = std::get_if<Program>(&read)) return std::move(*program);
    const FileRefusal& refusal = std::get<FileRefusal>(read);
    const std::vector<std::string_view> lines = linesOf(text);
    std::int32_t line = std::max(refusal.line, 1);
    std::int32_t column = std::max(refusal.column, 1);
    // Past the last line: at the end of the last line that holds anything.
    if (line > std::int32_t(lines.size())) {
        line = std::int32_t(lines.size());
        while (line > 1 && lines[std::size_t(line - 1)].empty()) --line;
        column = std::numeric_limits<std::int32_t>::max();
    }
    Mistake mistake = placeIn(lines[std::size_t(line - 1)], column);
    mistake.line = line;
    mistake.message = refusal.message;
    return mistake;
}

std::variant<Program, Mistake> checkLessonText(std::string_view text, std::size_t lesson) {
    const LessonText split = splitLessonText(text);
    std::variant<Program, Mistake> checked = checkProgramText(split.program, {});
    if (auto* mistake = std::get_if<Mistake>(&checked)) {
        mistake->line += split.taskLines;
        return checked;
    }
    Program& program = std::get<Program>(checked);
    if (split.taskLines > 0) program.task = split.task;
    program.title = program.task.empty() ? std::string() : titleOfTask(program.task);
    nameAsLesson(program, lesson);
    if (program.title.empty()) program.title = program.description;
    return checked;
}

std::string newProgramText() {
    return "{ Задание: новая программа. }\n"
           "program task;\n"
           "var\n"
           "  a: integer;\n"
           "begin\n"
           "  \n"
           "end.\n";
}

}  // namespace swapdemo
