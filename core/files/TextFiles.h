#pragma once

// The text files a run has: each file variable's, and the program's input and output where it
// assigns them a file. A file's text is kept whole while it is open, and where the next read
// takes from; what a run writes goes to the disk when the file is closed or the run ends. Files
// are found only in the program's own folder, and what one holds is bounded.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "values/Operations.h"

namespace swapdemo {

// A file read or written holds at most this many bytes: a loop that writes forever stops there.
inline constexpr std::size_t largestFile = 16 * 1024 * 1024;

struct TextFile {
    enum class Mode : std::uint8_t { Closed, Reading, Writing };

    std::string name;  // as assign gave it; empty before assign
    Mode mode = Mode::Closed;
    std::string text;          // a read file's whole text; what a written one has been given
    std::size_t position = 0;  // where the next read takes from
    bool operator==(const TextFile&) const = default;
};

// Where a file stands as eof and eoln see it: nothing left, or a line's end next.
inline bool fileAtEnd(const TextFile& file) { return file.position >= file.text.size(); }
inline bool fileAtLineEnd(const TextFile& file) {
    return fileAtEnd(file) || file.text[file.position] == '\n' || file.text[file.position] == '\r';
}

// What a statement changed in a file, enough to take it back: its text cut back to its length
// and its place back, or the whole file as it was.
struct FileChange {
    std::size_t file = 0;
    std::size_t length = 0;
    std::size_t position = 0;
    std::optional<TextFile> whole;

    bool operator==(const FileChange&) const = default;
};

// The program's folder, where its files are, made when a file is written there first; none: a
// program without one, whose files the run refuses to open.
class ProgramFolder {
public:
    ProgramFolder() = default;
    explicit ProgramFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The file's whole text, or the fault that stops the read: a name with a folder in it, no
    // such file, one beyond largestFile. file: the file's slot, which the fault names.
    Outcome read(std::size_t file, const std::string& name, std::string& text) const;
    // The text written as the file's whole.
    Outcome write(std::size_t file, const std::string& name, const std::string& text) const;

private:
    Outcome place(std::size_t file, const std::string& name, std::filesystem::path& path) const;

    std::optional<std::filesystem::path> folder_;
};

}  // namespace swapdemo
