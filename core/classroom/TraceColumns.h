#pragma once

// The trace table as learners fill it in on paper, one row per executed statement: its line and
// text, for a program with routines the depth of calls after it, each variable's value after it
// (a routine's, under the routine's name, as the call under way after it holds it), and what it
// put on the screen; then, for a program that branches, the condition's value, for
// one with a loop, the pass, and in question mode, the answers. The window's table, its copy and
// the console run's trace all read it from here.

#include <string>
#include <vector>

#include "language/Program.h"
#include "run/History.h"

namespace swapdemo {

enum class TraceColumn { Line, Statement, Depth, Variable, Output, Condition, Pass, Answer };

// A column of the table, and the variable it shows where it shows one.
struct TracePlace {
    TraceColumn column = TraceColumn::Line;
    Cell variable = 0;

    bool operator==(const TracePlace&) const = default;
};

// The program's columns in order; the answers' where steps have answers.
std::vector<TracePlace> traceColumns(const Program& program, bool answers);
// A column's header: "Строка", a variable's caption, "Экран"...
std::string traceHeader(const Program& program, TracePlace place);
// What a step's row says in a column: "?" for a variable without a value.
std::string traceText(const Program& program, const HistoryStep& step, TracePlace place);

}  // namespace swapdemo
