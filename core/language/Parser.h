#pragma once

// The straight-line Pascal subset the demonstration runs: an optional "program name;" (or "program
// name(input, output);"), an optional "var" with one to six integer (or longint) variables, then
// "begin", statements separated by ";" and "end.". Statements: v := expression; write(...) and
// writeln(...) of strings and expressions, each with an optional width of any expression;
// read(...) and readln(...) of variables; readln alone. Expressions:
// integer literals, variables, unary - and +, *, div, mod, +, -, parentheses, abs() and sqr().
// Comments { }, (* *) and // are kept in the listing. Everything else, and a variable read before
// anything has given it a value, is refused with where and why.

#include <cstddef>
#include <string_view>
#include <variant>

#include "language/ParseError.h"
#include "language/Program.h"

namespace swapdemo::pascal {

inline constexpr std::size_t maxLines = 200;

using ParseResult = std::variant<Program, ParseError>;

// The program the text holds, or where and why it leaves the subset. Takes already decoded UTF-8
// text with any line ends ("\r\n", "\n" or "\r"); never throws for any text and takes time in
// proportion to its length. The program's task is its first comment when that begins with
// "Задание:"; its description is left to the caller.
ParseResult parse(std::string_view text);

}  // namespace swapdemo::pascal
