#pragma once

// The Pascal subset the demonstration runs: an optional "program name;" (or "program
// name(input, output);"), optional "const" and "var" sections with up to maxVariables variables
// of integer, longint, real, boolean, char or string, then "begin", statements separated by ";"
// and "end.". Statements: v := expression, s[i] := c; if, for, while and repeat; write(...) and
// writeln(...) of expressions, each with an optional width and a real's decimals; read(...) and
// readln(...) of variables; readln alone; delete and insert on a string. Expressions of Pascal's
// types and precedence, with the standard functions of the school subset. Comments { }, (* *) and
// // are kept in the listing. Everything else, and a variable read before anything has given it a
// value, is refused with where and why.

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
