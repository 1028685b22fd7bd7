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

// How a file's text is written, so that a changed text is saved the way the file was.
struct TextFormat {
    enum class Encoding { Utf8, Windows1251 };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    std::string lineEnd = "\n";  // "\n", "\r\n" or "\r": the first the file uses

    bool operator==(const TextFormat&) const = default;
};

// A file's text as a teacher types it: UTF-8, each line end "\n", tabs kept; and its format.
struct FileText {
    std::string text;
    TextFormat format;
};

// A file's text, a byte-order mark dropped: UTF-8 when the rest is valid UTF-8, else
// Windows-1251. A file over 64 KiB or with a NUL byte is refused.
std::variant<FileText, FileRefusal> readProgramText(std::string_view bytes);

// The bytes of a text ("\n" line ends) written in a format: a file read in that format and not
// changed comes back byte for byte, its line ends all the first one's. Refused, at its line and
// column, for a character Windows-1251 has no place for.
std::variant<std::string, FileRefusal> writeProgramText(std::string_view text,
                                                        const TextFormat& format);

// Tabs as blanks to the next multiple of 8 characters, as the listing shows them.
std::string expandTabs(std::string_view text);

// UTF-8 text of a file's bytes as the listing shows it: read as readProgramText reads it, tabs
// expanded.
std::variant<std::string, FileRefusal> decodeProgramFile(std::string_view bytes);

// The program a typed text holds (as readProgramText gives it), its short line the file's name;
// or why not, at the line and the column (tabs expanded) where the text leaves the language.
std::variant<Program, FileRefusal> programFromText(std::string_view text,
                                                   const std::string& fileName);

// The program a file's bytes hold, its short line the file's name; or why not.
std::variant<Program, FileRefusal> programFromFile(std::string_view bytes,
                                                   const std::string& fileName);

// A program's title from its task: the label gone, from a capital: "Задание: найти сумму."
// gives "Найти сумму.".
std::string titleOfTask(const std::string& task);

// The refusal as compilers print it, on one line: "FILE:LINE:COLUMN: message", "FILE: message"
// for a file that is no text.
std::string compilerMessage(const std::string& file, const FileRefusal& refusal);

}  // namespace swapdemo
