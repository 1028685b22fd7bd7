#pragma once

// A program carried out in a terminal, with no window: it reads its input as Pascal's read and
// readln read a text file and writes what Pascal's write and writeln write; or, instead of the
// program's output, the trace table, one tab-separated row per statement.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "language/Program.h"

namespace swapdemo {

// How a console run ended: its process's exit status.
enum class ConsoleEnd : int { Finished = 0, Refused = 1, RunError = 2, StepLimit = 3 };

// A run stops after this many statements unless told otherwise.
inline constexpr std::int64_t defaultConsoleSteps = 10'000'000;

struct ConsoleOptions {
    std::int64_t steps = defaultConsoleSteps;
    bool trace = false;
    // Names the program in what goes to the error stream, as compilers name a file.
    std::string file;
    // Standard output is a terminal: crt's procedures draw there with its escape sequences, and
    // a delay waits. Elsewhere only the program's text is written, at once.
    bool terminal = false;
};

// Runs the program from its start to its end, or to a run-time error or the step limit, each
// told on err as "FILE:LINE: message".
ConsoleEnd runInConsole(const Program& program, std::istream& in, std::ostream& out,
                        std::ostream& err, const ConsoleOptions& options);

}  // namespace swapdemo
