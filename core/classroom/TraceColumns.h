#pragma once

// The trace table as learners fill it in on paper, one row per executed statement: its line and
// text, each variable's value after it, and what it put on the screen; then, for a program that
// branches, the condition's value, for one with a loop, the pass, and in question mode, the
// answers. The window's table, its copy and the console run's trace all read it from here.

#include <string>

#include "language/Program.h"
#include "run/History.h"

namespace swapdemo {

enum class TraceColumn { Line, Statement, Variable, Output, Condition, Pass, Answer };

// A column's header: "Строка", a variable's caption, "Экран"...
std::string traceHeader(const Program& program, TraceColumn column, Cell variable);
// What a step's row says in a column: "?" for a variable without a value.
std::string traceText(const Program& program, const HistoryStep& step, TraceColumn column,
                      Cell variable);

}  // namespace swapdemo
