#pragma once

// A teacher's program file, from its bytes to the program it holds: the text decoded (UTF-8 with
// or without a byte-order mark, else Windows-1251), line ends and tabs made plain, then read by
// the parser; or why it cannot be shown, with the line and column where that is known.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "language/Program.h"

namespace swapdemo {

// The most a program file may hold.
inline constexpr std::size_t largestProgramFile = 64 * 1024;

// Why a file's program cannot be shown: for a file that is no text, line 0; for a text outside
// the subset, the line and column, and that line as the listing would show it.
struct FileRefusal {
    std::int32_t line = 0;
    std::int32_t column = 0;
    std::string message;
    std::string lineText;

    bool operator==(const FileRefusal&) const = default;
};

// UTF-8 text of a file's bytes, a byte-order mark dropped: UTF-8 when the rest is valid UTF-8,
// else Windows-1251; "\r\n" and "\r" as "\n"; tabs as blanks to the next multiple of 8 characters.
// A file over 64 KiB or with a NUL byte is refused.
std::variant<std::string, FileRefusal> decodeProgramFile(std::string_view bytes);

// The program a file's bytes hold, its short line the file's name; or why not.
std::variant<Program, FileRefusal> programFromFile(std::string_view bytes,
                                                   const std::string& fileName);

// The refusal as compilers print it, on one line: "FILE:LINE:COLUMN: message", "FILE: message"
// for a file that is no text.
std::string compilerMessage(const std::string& file, const FileRefusal& refusal);

}  // namespace swapdemo
