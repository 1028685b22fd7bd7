// How long taking an expression apart takes: the values of its sub-steps, the chain the trace
// table shows, and the text of its first and last sub-step as the listing shows them, for the
// digits lesson's expression, for every expression of a 200-line program, and for the longest
// expression a program file may hold (64 KiB). Prints the median of many runs of each. Usage:
// swapdemo-bench-evaluation [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "language/Parser.h"
#include "language/ProgramFile.h"
#include "run/Demonstration.h"
#include "run/Evaluation.h"
#include "run/Machine.h"

using namespace swapdemo;

namespace {

Program parsed(const std::string& text) {
    const pascal::ParseResult result = pascal::parse(text);
    if (const auto* error = std::get_if<pascal::ParseError>(&result)) {
        std::fprintf(stderr, "refused: %d:%d %s\n", error->line, error->column,
                     error->message.c_str());
        std::exit(1);
    }
    return std::get<Program>(result);
}

std::string header() { return "program p;\nvar a, b, c: integer;\nbegin\n  readln(a, b, c);\n"; }

std::string digits() { return header() + "  b := a div 10 mod 10\nend."; }

std::string twoHundredLines() {
    std::string text = header();
    for (int line = 5; line < 200; ++line)
        text += "  c := (a + b * " + std::to_string(line) + ") div 3 mod 7 - abs(c - a);\n";
    return text + "end.";
}

// One expression as long as a file may be: sums and products, and brackets around some.
std::string longest() {
    std::string text = header() + "  c := a";
    const std::string tail = "\nend.";
    const std::string terms[] = {" + b * 3", " - (a div 7 + c)", " + abs(b - 2) mod 5"};
    for (int i = 0;; ++i) {
        const std::string& term = terms[i % 3];
        if (text.size() + term.size() + tail.size() > largestProgramFile) break;
        text += term;
    }
    return text + tail;
}

struct Figures {
    std::size_t subSteps = 0;
    std::size_t longestText = 0;
    std::size_t chains = 0;  // the chains' characters
};

// Every assignment taken apart: its sub-steps, its chain, its first and last sub-step's text.
Figures takeApart(const Program& program, const std::vector<Value>& values) {
    Figures figures;
    Memory memory{values, {}, {}, {}};
    std::vector<std::int32_t> passes(program.loops.size());
    for (std::size_t position = 0; position < program.statements.size(); ++position) {
        if (program.statements[position].kind != Statement::Kind::Assign) continue;
        StatementEvaluation parts;
        perform(program, position, memory, passes, nullptr, nullptr, &parts);
        if (parts.size() == 0) continue;
        figures.subSteps += parts.size();
        figures.chains += parts.chain().size();
        for (const std::size_t i : {std::size_t(0), parts.size() - 1})
            figures.longestText =
                std::max(figures.longestText, parts.subStep(i, shownWidth).shown.text.size());
    }
    return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const struct {
        const char* name;
        Program program;
    } cases[] = {
        {"b := n div 10 mod 10", parsed(digits())},
        {"200 lines, every expression", parsed(twoHundredLines())},
        {"64 KiB, one expression", parsed(longest())},
    };
    std::printf("taking expressions apart: sub-steps, chain and texts, median of %d runs\n", runs);
    for (const auto& each : cases) {
        std::vector<double> ms;
        Figures figures;
        std::vector<Value> values = each.program.initialStores();
        std::copy_n(std::vector<Value>{472, 5, 7}.begin(), 3, values.begin());
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            figures = takeApart(each.program, values);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-30s %8.4f ms  (%zu sub-steps, longest text %zu characters, chains %zu)\n",
                    each.name, ms[ms.size() / 2], figures.subSteps, figures.longestText,
                    figures.chains);
    }
    return 0;
}
