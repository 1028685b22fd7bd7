// How fast a run in the terminal goes: statements a second of swapdemo --run's interpreter, the
// program's output thrown away, with the trace table and without, and the time of a recursive
// Fibonacci of 25; medians of five runs. Then the peak resident memory of a recursion 10,000 calls
// deep.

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

constexpr const char* fibonacci =
    "function fib(n: integer): integer;\nbegin\n"
    "  if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2)\nend;\n"
    "begin\n  writeln(fib(25))\nend.\n";

constexpr const char* deep =
    "function depth(k: integer): integer;\nbegin\n"
    "  if k = 0 then depth := 0 else depth := depth(k - 1) + 1\nend;\n"
    "begin\n  writeln(depth(10000))\nend.\n";

// The program run to its end with nothing to read, its output thrown away: the time it took.
double runMs(const swapdemo::Program& program, bool trace = false) {
    std::istringstream in;
    std::ostringstream out, err;
    swapdemo::ConsoleOptions options;
    options.trace = trace;
    options.steps = 1'000'000'000;
    const double start = nowMs();
    swapdemo::runInConsole(program, in, out, err, options);
    return nowMs() - start;
}

}  // namespace

int main() {
    using namespace swapdemo;
    const long before = residentKiB();
    runMs(std::get<Program>(pascal::parse(deep)));
    std::printf("a recursion 10,000 calls deep: peak resident memory %.1f MiB (%.1f MiB before)\n",
                double(peakResidentKiB()) / 1024, double(before) / 1024);
    const Program program = std::get<Program>(pascal::parse(loop));
    for (const bool trace : {false, true}) {
        std::vector<double> rates;
        for (int round = 0; round < 5; ++round) {
            const double statements = 4'004'004;  // the rows of its trace
            rates.push_back(statements / runMs(program, trace) * 1000);
        }
        std::printf("console run, %s: %.2f million statements a second\n",
                    trace ? "the trace table written" : "the output written", median(rates) / 1e6);
    }
    const Program fib = std::get<Program>(pascal::parse(fibonacci));
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) times.push_back(runMs(fib));
    std::printf("console run, recursive Fibonacci of 25 (242,785 calls): %.0f ms\n", median(times));
}
