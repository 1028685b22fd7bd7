// How long reading a program takes: a 200-line program of the subset, the longest a program may
// be, one of branches, and texts of 64 KiB, the most a file may hold, built to make the parser
// work hardest (one long expression, thousands of statements, a single comment, a refusal at the
// very end). Prints the median of many runs of each. Usage: swapdemo-bench-parser [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "language/Parser.h"

namespace {

constexpr std::size_t fileLimit = 64 * 1024;

std::string longestProgram() {
    std::string text =
        "program longest;\nvar\n  a, b, c, d, e, f: integer;\nbegin\n"
        "  write('Введите a и b: ');\n  readln(a, b);\n  c := a;\n";
    for (int line = 8; line < 200; ++line)
        text += "  c := (a + b * " + std::to_string(line) + ") div 3 mod 7 - abs(c - a); { " +
                std::to_string(line) + " }\n";
    return text + "end.";
}

// 200 lines of branches: an if with a compound condition and a nested if under its else.
std::string branchingProgram() {
    std::string text =
        "program branches;\nvar\n  a, b, c: integer;\nbegin\n  readln(a, b);\n  c := 0;\n";
    for (int line = 7; line + 2 < 200; line += 3)
        text += "  if (a > b) and not odd(c) then\n    c := c + " + std::to_string(line) +
                "\n  else if a = b then c := c - 1 else c := abs(c - a) mod 7;\n";
    return text + "end.";
}

std::string padded(std::string head, const std::string& repeated, const std::string& tail) {
    while (head.size() + repeated.size() + tail.size() <= fileLimit) head += repeated;
    return head + tail;
}

double medianMs(const std::string& text, int runs, bool& accepted) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const swapdemo::pascal::ParseResult result = swapdemo::pascal::parse(text);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        accepted = std::holds_alternative<swapdemo::Program>(result);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"200 lines, the longest program", longestProgram()},
        {"200 lines, branches", branchingProgram()},
        {"64 KiB, one long expression",
         padded("var x: integer;\nbegin\n  x := 1", " + 1", ";\nend.")},
        {"64 KiB, statements on one line",
         padded("var x: integer;\nbegin\n", "x := 1; ", "\nend.")},
        {"64 KiB, one comment", padded("var x: integer;\nbegin { ", "комментарий ", "}\nend.")},
        {"64 KiB, refused at the end",
         padded("var x: integer;\nbegin\n  x := 1", " * 1", " / 2\nend.")},
    };
    std::printf("parsing, median of %d runs\n", runs);
    for (const auto& c : cases) {
        bool accepted = false;
        const double ms = medianMs(c.text, runs, accepted);
        std::printf("  %-34s %6zu bytes  %8.3f ms  %s\n", c.name, c.text.size(), ms,
                    accepted ? "read" : "refused");
    }
    return 0;
}
