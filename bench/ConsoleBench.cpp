// How fast a run in the terminal goes: statements a second of swapdemo --run's interpreter, the
// program's output thrown away, with the trace table and without; medians of five runs.

#include <cstdio>
#include <sstream>
#include <variant>

#include "Timing.h"
#include "console/ConsoleRun.h"
#include "language/Parser.h"

namespace {

// Nested loops with a branch and arithmetic: 4,004,004 statements.
constexpr const char* loop =
    "var i, j, s: integer;\n"
    "begin\n"
    "  s := 0;\n"
    "  for i := 1 to 1000 do\n"
    "    for j := 1 to 1000 do\n"
    "      if (i + j) mod 3 = 0 then s := s + i * j div 7 else s := s - 1;\n"
    "  writeln(s)\n"
    "end.\n";

}  // namespace

int main() {
    using namespace swapdemo;
    const Program program = std::get<Program>(pascal::parse(loop));
    for (const bool trace : {false, true}) {
        std::vector<double> rates;
        for (int round = 0; round < 5; ++round) {
            std::istringstream in;
            std::ostringstream out, err;
            ConsoleOptions options;
            options.trace = trace;
            options.steps = 1'000'000'000;
            const double start = nowMs();
            runInConsole(program, in, out, err, options);
            const double ms = nowMs() - start;
            const double statements = 4'004'004;  // the rows of its trace
            rates.push_back(statements / ms * 1000);
        }
        std::printf("console run, %s: %.2f million statements a second\n",
                    trace ? "the trace table written" : "the output written", median(rates) / 1e6);
    }
}
