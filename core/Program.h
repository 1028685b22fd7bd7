#pragma once

// The demonstrated program as a value: its listing, the variables it declares and its
// statements, each with its line in the listing, what it does and which cells it reads and
// writes. One interpreter (Demonstration) executes any statement of any such program. The
// programs we ship are values built by functions; a teacher's own would be built the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DemonstrationState.h"

namespace swapdemo {

// An integer expression of a straight-line program: a variable, or the sum or the difference
// of two. Arithmetic is Pascal's 32-bit integer without overflow checks: it wraps around.
struct Expression {
    enum class Kind { Variable, Sum, Difference };

    Kind kind = Kind::Variable;
    Cell left = Cell::X;
    Cell right = Cell::X;  // for a sum or a difference

    static Expression variable(Cell cell) { return {Kind::Variable, cell, cell}; }
    static Expression sum(Cell left, Cell right) { return {Kind::Sum, left, right}; }
    static Expression difference(Cell left, Cell right) { return {Kind::Difference, left, right}; }

    std::vector<Cell> reads() const;
    // The value, from the variables' values indexed by Cell.
    std::int32_t evaluate(const std::array<std::int32_t, 3>& values) const;
};

// One item a write statement puts on the screen: a text, or a variable's value in decimal.
struct OutputItem {
    std::string text;
    std::optional<Cell> variable;
};

struct Statement {
    enum class Kind {
        Write,      // write(...): a new line on the console
        Read,       // readln(...): the learner's numbers into the variables, echoed on the line
        Assign,     // v := expression
        WriteLine,  // writeln(...): a new line on the console
        End,        // the end of the program: the run stops
    };

    Kind kind = Kind::End;
    std::int32_t line = 0;           // its line in the listing, from 1
    std::vector<OutputItem> output;  // what a write puts on the console
    std::vector<Cell> targets;       // the variables a read or an assignment writes
    Expression value;                // what an assignment assigns

    static Statement write(std::int32_t line, std::vector<OutputItem> output);
    static Statement read(std::int32_t line, std::vector<Cell> targets);
    static Statement assign(std::int32_t line, Cell target, Expression value);
    static Statement writeLine(std::int32_t line, std::vector<OutputItem> output);
    static Statement end(std::int32_t line);

    std::vector<Cell> reads() const;
    std::vector<Cell> writes() const;
};

struct Program {
    std::vector<std::string> listing;  // the program's text, one entry per line
    std::vector<Cell> variables;       // the variables it declares
    std::vector<Statement> statements;
    std::string description;  // the short line at the bottom right of the window

    bool declares(Cell cell) const;
    // A line of the listing as a statement is said and written in a trace table: without its
    // indentation and its closing semicolon. Empty for a line the listing lacks.
    std::string statementText(std::int32_t line) const;
};

inline constexpr const char* taskText = "Задание: обменять значения двух переменных.";

// The swap through a third variable, the default.
Program swapThroughThird();
// The swap beginners write, x := y; y := x, which loses x.
Program swapByTwoAssignments();
// The swap without a third variable: x := x + y; y := x - y; x := x - y.
Program swapWithoutThird();
// The three, the default first.
std::vector<Program> shippedPrograms();

}  // namespace swapdemo
