#pragma once

// A program as a teacher types it in the window: where its first mistake is, in the units a
// text editor counts, and the text a new program starts from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "language/Program.h"

namespace swapdemo {

// The first mistake of a typed text: its line (from 1), then the part of that line to underline,
// in UTF-16 code units from the line's start with tabs as typed (empty on an empty line), and
// the parser's own words for it.
struct Mistake {
    std::int32_t line = 1;
    std::int32_t from = 0;
    std::int32_t length = 0;
    std::string message;

    bool operator==(const Mistake&) const = default;
};

// The program a typed text ("\n" line ends, tabs kept) holds, named fileName; or its first
// mistake. A mistake past the text's end is put on its last character.
std::variant<Program, Mistake> checkProgramText(std::string_view text, const std::string& fileName);

// The same for a lesson's text, changed or not: its first line "{ … }" is the task, above the
// listing, as the lesson shows it; the program goes under the lesson's names.
std::variant<Program, Mistake> checkLessonText(std::string_view text, std::size_t lesson);

// What a new program starts from: a task line to change, one variable, begin and end.
std::string newProgramText();

}  // namespace swapdemo
